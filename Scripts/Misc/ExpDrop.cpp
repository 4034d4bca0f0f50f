/*
 * Drifts towards the player each frame and, on a permitted touch, grants scaled experience before
 * giving itself back.
 */
#include "Scripts/Misc/ExpDrop.h"

#include "Scripts/Misc/PickupRules.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/PlayerData.h"
#include "platform/core/GameObject.h"

namespace orvo {

void ExpDrop::Update() {
    PickupRules::Drift(transform(), kReach);
}

void ExpDrop::OnTriggerEnter(Collider& other) {
    if (!PickupRules::MayCollect(other)) return;
    GameManager* gm = GameManager::instance();
    int loops = gm ? gm->Loops : 0;
    // Amount 2 with Loops at 3 grants 8; without a GameManager the plain Amount is granted.
    if (PlayerData* data = PlayerData::instance()) data->ApplyEXP(Amount * (loops + 1));
    PickupRules::Finish(gameObject());
}

}  // namespace orvo
