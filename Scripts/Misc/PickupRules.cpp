/*
 * Holds the movement and collection rules that pickups share. Drift pulls a pickup towards the
 * player's body, MayCollect decides whether a touch counts, and Finish ends the pickup. Drift and
 * MayCollect both consult Frozen, so movement and collection stop under the same conditions.
 */
#include "Scripts/Misc/PickupRules.h"

#include "Scripts/Entity/CombatTags.h"
#include "Scripts/Entity/Entity.h"
#include "Scripts/Singletons/AudioManager.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/ObjectPool.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Singletons/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"

namespace orvo {

namespace {

bool Frozen() {
    GameManager* gm = GameManager::instance();
    return UIManager::ChoosingUpgrade() || (gm && gm->BossKilled);
}

}  // namespace

void PickupRules::Drift(Transform& pickup, float k) {
    if (Frozen()) return;
    PlayerData* data = PlayerData::instance();
    Entity* player = data ? data->PlayerEntity.get() : nullptr;
    GameObject* body = player ? player->EntityObject.get() : nullptr;
    if (!body) return;
    Vector3 goal = body->transform().position();
    Vector3 here = pickup.position();
    // With k = 3 and EXPRangeIncrease 0.5 the reach is 4.5.
    float reach = player->stats.EXPRangeIncrease * k + k;
    // Written as a negated test so that a NaN distance also leaves the pickup where it is.
    if (!(Vector3::Distance(goal, here) < reach)) return;
    // The step is scaled by frame time: 0.02 s moves it at most 0.3 units.
    pickup.SetPosition(Vector3::MoveTowards(here, goal, kDriftSpeed * Time::deltaTime()));
}

bool PickupRules::MayCollect(const Collider& other) {
    if (!other.gameObject().CompareTag(CombatTags::Player)) return false;
    if (Frozen()) return false;
    PlayerData* data = PlayerData::instance();
    Entity* player = data ? data->PlayerEntity.get() : nullptr;
    return player && !player->Dead;
}

void PickupRules::Finish(GameObject& pickup) {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(kPickupSound);
    if (ObjectPool* pool = ObjectPool::instance()) {
        pool->PoolObject(pickup);
    } else {
        // Without a pool the pickup is switched off, not destroyed.
        pickup.SetActive(false);
    }
}

}  // namespace orvo
