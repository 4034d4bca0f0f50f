/*
 * Names three physics layers and switches off collisions between chosen pairs; pairs not listed
 * here are left as they are.
 */
#include "authoring/content/EnemyLayers.h"

#include "platform/core/Layers.h"
#include "platform/physics/Physics.h"

namespace orvo {

void EnemyLayers::Configure() {
    // The enemy layer's name stands for all three. The collision calls below run each time,
    // whether or not the names exist.
    if (Layers::LayerToName(kEnemy).empty()) {
        Layers::SetName(kEnemy, "Enemy");
        Layers::SetName(kEnemyHitbox, "EnemyHitbox");
        Layers::SetName(kPickup, "Pickup");
    }
    Physics::IgnoreLayerCollision(kEnemy, kPickup);
    Physics::IgnoreLayerCollision(kEnemyHitbox, kEnemy);
    Physics::IgnoreLayerCollision(kEnemyHitbox, kEnemyHitbox);
    Physics::IgnoreLayerCollision(kEnemyHitbox, kPickup);
    Physics::IgnoreLayerCollision(kPickup, kPickup);
    // Floors lie on the mouse-ray layer; only bodies need to stand on them.
    Physics::IgnoreLayerCollision(kEnemyHitbox, Layers::kMouseRaycast);
    Physics::IgnoreLayerCollision(kPickup, Layers::kMouseRaycast);
}

}  // namespace orvo
