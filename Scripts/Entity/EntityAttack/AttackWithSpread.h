#pragma once

#include "Scripts/Entity/EntityAttack/EntityAttack.h"
#include "platform/core/Template.h"

namespace orvo {

// An attack that places several pooled attack objects at once, fanned out about the attacker's
// facing: `Count` objects, `SpreadAngle` degrees apart and centred on the facing (a shotgun of
// shards, a fan of knives, or a full ring when Count × SpreadAngle is 360). Each object is placed,
// scaled and stamped like the single object of AttackWithObject.
class AttackWithSpread : public EntityAttack {
  public:
    AttackWithSpread() = default;
    // `attackObject` names the pool key through its template name.
    AttackWithSpread(const Template* attackObject, int count, float spreadAngle)
        : AttackObject(attackObject), Count(count), SpreadAngle(spreadAngle) {}

    void Execute(Entity& entity) const override;

    const Template* attackObject() const { return AttackObject; }
    int count() const { return Count; }
    float spreadAngle() const { return SpreadAngle; }

  private:
    const Template* AttackObject = nullptr;
    int Count = 1;
    // Degrees between neighbouring objects.
    float SpreadAngle = 0.0f;
};

}  // namespace orvo
