/*
 * Breaks the vase when a player hitbox enters its trigger: it plays the sound, puts a random drop
 * in its place and then takes the vase out of play. Without a pool there is no drop and the vase
 * is merely deactivated.
 */
#include "Scripts/Vase.h"

#include "Scripts/Entity/CombatTags.h"
#include "Scripts/Singletons/AudioManager.h"
#include "Scripts/Singletons/ObjectPool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"

namespace orvo {

void Vase::OnTriggerEnter(Collider& other) {
    // Any player attack breaks it, whatever the menu state.
    if (!other.gameObject().CompareTag(CombatTags::HitboxPlayer)) return;
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(BreakSound);
    ObjectPool* pool = ObjectPool::instance();
    if (!PossibleDrops.empty()) {
        int i = Random::Range(0, static_cast<int>(PossibleDrops.size()));
        const Template* drop = PossibleDrops[static_cast<size_t>(i)];
        // A null entry or a pool with no instance to give leaves o null, and the vase breaks
        // empty.
        GameObject* o = pool && drop ? pool->PullObject(drop->name) : nullptr;
        if (o) o->transform().SetPosition(transform().position());
    }
    if (pool) {
        // Done last, since the drop takes its position from this object's transform.
        pool->PoolObject(gameObject());
    } else {
        gameObject().SetActive(false);
    }
}

}  // namespace orvo
