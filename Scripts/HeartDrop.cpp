/*
 * Drifts every frame and, on an accepted touch, heals the player and finishes the pickup, even
 * when no player entity is found to heal.
 */
#include "Scripts/HeartDrop.h"

#include "Scripts/Misc/PickupRules.h"
#include "Scripts/Singletons/PlayerData.h"
#include "platform/core/GameObject.h"

namespace orvo {

void HeartDrop::Update() {
    PickupRules::Drift(transform(), kReach);
}

void HeartDrop::OnTriggerEnter(Collider& other) {
    if (!PickupRules::MayCollect(other)) return;
    PlayerData* data = PlayerData::instance();
    if (Entity* player = data ? data->PlayerEntity.get() : nullptr) {
        EntityStats& s = player->stats;
        s.CurrentHP = s.CurrentHP + s.MaxHP * HealAmount;
        // With MaxHP 50, a heal of 5 from 48 gives 53, cut to 50.
        if (s.CurrentHP > s.MaxHP) s.CurrentHP = s.MaxHP;
    }
    PickupRules::Finish(gameObject());
}

}  // namespace orvo
