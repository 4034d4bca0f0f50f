#pragma once

namespace orvo {

// The physics layers of enemies and what they drop, and which of them never meet: enemy bodies
// meet each other (they push apart), the level, the player and the player's hitboxes; enemy
// hitboxes and pickups (and vases) meet neither enemies nor each other nor the floors (which lie
// on the mouse-ray layer). Pairs that no rule reads are never formed, which keeps a full crowd
// cheap.
class EnemyLayers {
  public:
    static constexpr int kEnemy = 20;
    static constexpr int kEnemyHitbox = 21;
    static constexpr int kPickup = 22;

    // Names the layers and sets the collision matrix; cheap and idempotent, so every template
    // that uses the layers calls it when it builds a copy (the matrix starts over with the
    // engine).
    static void Configure();
};

}  // namespace orvo
