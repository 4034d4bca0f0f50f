#include "Scripts/Upgrades/StatBoost.h"

#include "Scripts/Entity/Entity.h"

namespace orvo {

StatBoost::StatBoost() : statBoosts(NoChange()) {}

StatBoost::StatBoost(const EntityStats& boosts) : statBoosts(boosts) {}

EntityStats StatBoost::NoChange() {
    EntityStats none;
    none.Level = 0;
    none.MaxHP = 0.0f;
    none.CurrentHP = 0.0f;
    none.BaseDamage = 0.0f;
    none.AttackLevel = 0;
    return none;
}

void StatBoost::Apply(Entity& entity) const {
    AddToUpgradeList(entity);
    entity.stats.AddStats(statBoosts);
}

void StatBoost::Proc(Entity& /*entity*/, int /*stack*/) const {}

void StatBoost::Unapply(Entity& entity) const {
    // Taking back a boost the entity never gained must not lower its stats.
    if (!entity.ContainerWithUpgrade(*this)) return;
    RemoveFromUpgradeList(entity);
    entity.stats.RemoveStats(statBoosts);
}

}  // namespace orvo
