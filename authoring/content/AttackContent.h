#pragma once

#include "authoring/content/ContentNode.h"

namespace orvo {

// Attacks from attacks.json: each an attack with an object (a melee swing with a hitbox, or a
// projectile with a bullet), or with a "spread" a fan of such objects; the object template joins
// the pool.
class AttackContent {
  public:
    static void Load(const ContentNode& root);
};

}  // namespace orvo
