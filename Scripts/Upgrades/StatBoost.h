#pragma once

#include "Scripts/Entity/EntityStats.h"
#include "Scripts/Upgrades/Upgrade.h"

namespace orvo {

// Adds a stat block to the owner's stats on every gain; listed and stacked like any owned
// upgrade, so stack n carries n times the block. Its procs do nothing.
class StatBoost : public Upgrade {
  public:
    // A boost that adds nothing.
    StatBoost();
    explicit StatBoost(const EntityStats& statBoosts);

    // A stat block with every field at zero. The stat block's own defaults describe a fresh
    // combatant (100 HP, 10 damage), which as a boost would add all of that; authoring starts
    // from this block and sets only the amounts it means.
    static EntityStats NoChange();

    void Apply(Entity& entity) const override;
    void Proc(Entity& entity, int stack) const override;
    void Unapply(Entity& entity) const override;

    const EntityStats& Boosts() const { return statBoosts; }

  private:
    EntityStats statBoosts;
};

}  // namespace orvo
