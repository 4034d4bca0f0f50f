/*
 * Caches the Entity on waking and, when disabled while that entity is dead, pulls a burst and
 * tints it.
 */
#include "Scripts/Misc/DeathBurstOnDeath.h"

#include "Scripts/Entity/Entity.h"
#include "Scripts/Misc/PooledEffect.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace orvo {

void DeathBurstOnDeath::Awake() {
    entity_ = Ref<Entity>(GetComponent<Entity>());
}

void DeathBurstOnDeath::OnDisable() {
    Entity* e = entity_.get();
    // An object about to be destroyed is not going back to the pool.
    if (!e || !e->Dead || gameObject().isPendingDestroy()) return;
    if (PooledEffect* burst = PooledEffect::Spawn(kEffect, transform().position(), Size)) {
        burst->Tint(BurstColor);
    }
}

}  // namespace orvo
