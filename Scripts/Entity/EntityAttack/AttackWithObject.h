#pragma once

#include "Scripts/Entity/EntityAttack/EntityAttack.h"
#include "platform/core/Template.h"

namespace orvo {

// An attack that places one pooled attack object at the attacker's facing point, scaled by its
// attack size and stamped with the attacker.
class AttackWithObject : public EntityAttack {
  public:
    AttackWithObject() = default;
    // `attackObject` names the pool key through its template name.
    explicit AttackWithObject(const Template* attackObject) : AttackObject(attackObject) {}

    void Execute(Entity& entity) const override;

    const Template* attackObject() const { return AttackObject; }

  private:
    const Template* AttackObject = nullptr;
};

}  // namespace orvo
