/*
 * All of the effect happens in Apply, so removing the item takes no HP back.
 */
#include "Scripts/Upgrades/HealthItem.h"

#include "Scripts/Entity/Entity.h"
#include "platform/math/Mathf.h"

namespace orvo {

void HealthItem::Apply(Entity& entity) const {
    EntityStats& stats = entity.stats;
    // Capped at the maximum: 90 of 100 HP plus 25 gives 100.
    stats.CurrentHP = Mathf::Min(stats.CurrentHP + stats.MaxHP * HealAmount, stats.MaxHP);
}

void HealthItem::Proc(Entity& /*entity*/, int /*stack*/) const {}

void HealthItem::Unapply(Entity& /*entity*/) const {}

}  // namespace orvo
