#pragma once

namespace orvo {

class Collider;
class Transform;
class GameObject;

// What the three pickup kinds share: drifting to the player once within reach, and the gates of
// collection. Both stand still while an upgrade choice is open or after the boss's death.
struct PickupRules {
    static constexpr float kDriftSpeed = 15.0f;
    static constexpr int kPickupSound = 4;

    // Moves `pickup` towards the player by the drift speed when the player is strictly within
    // k + k × EXPRangeIncrease.
    static void Drift(Transform& pickup, float k);
    // Whether `other` may collect a pickup now: the player's collider, no choice open, the
    // player alive and the boss not yet dead.
    static bool MayCollect(const Collider& other);
    // Plays the pickup sound and gives the pickup back to the pool.
    static void Finish(GameObject& pickup);
};

}  // namespace orvo
