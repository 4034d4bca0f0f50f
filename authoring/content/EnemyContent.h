#pragma once

#include "authoring/content/ContentNode.h"

namespace orvo {

class EnemySpawner;
class GameObject;

// The enemy roster, the enemies' own attacks and the spawn table from enemies.json. Every enemy
// becomes a pooled template: an entity with its stats, a solid body on a rigid body that
// FreezeVelocity holds against drift, the model with its flash part, a contact hitbox child and
// the component of its kind. Pickups (pickups.json) must be loaded first: enemies name their
// experience drop.
class EnemyContent {
  public:
    static void Load(const ContentNode& root);

    // Adds an EnemySpawner to `parent` with a fresh copy of the authored spawn table, the boss
    // and the wave period, as the gameplay screen carries it.
    static EnemySpawner& AddSpawner(GameObject& parent);
};

}  // namespace orvo
