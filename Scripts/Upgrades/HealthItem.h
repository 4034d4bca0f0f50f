#pragma once

#include "Scripts/Upgrades/Upgrade.h"

namespace orvo {

// Heals a fraction of maximum HP when gained. It makes no container, so it is never listed,
// never shown among owned upgrades and never procs; it can be taken on every level.
class HealthItem : public Upgrade {
  public:
    // Fraction of maximum HP restored on gain.
    float HealAmount = 0.25f;

    HealthItem() = default;
    explicit HealthItem(float healAmount) : HealAmount(healAmount) {}

    void Apply(Entity& entity) const override;
    void Proc(Entity& entity, int stack) const override;
    void Unapply(Entity& entity) const override;
};

}  // namespace orvo
