#pragma once

#include "Scripts/Upgrades/Upgrade.h"

namespace orvo {

struct Template;

// Places a shield object that absorbs projectiles. The shield's own BackShieldObject sets its
// strength from the stack and holds this upgrade's cooldown while the shield exists.
class BackShield : public Upgrade {
  public:
    // `effectObject`'s name is the pool key.
    explicit BackShield(const Template* effectObject = nullptr) : EffectObject(effectObject) {}

    void Apply(Entity& entity) const override;
    void Proc(Entity& entity, int stack) const override;
    void Unapply(Entity& entity) const override;

    const Template* Effect() const { return EffectObject; }

  private:
    const Template* EffectObject;
};

}  // namespace orvo
