#pragma once

#include "Scripts/Enemies/Enemy.h"
#include "Scripts/Entity/EntityAttack/EntityAttack.h"
#include "Scripts/Misc/Cooldown.h"
#include "platform/animation/Animator.h"

namespace orvo {

// Turns towards its target and fires its attack while the target is within range. The time
// between shots shrinks by a fifth of the base per loop, never below one second, then divides
// by the attack rate.
class TurretEnemy : public Enemy {
  public:
    static constexpr int kIdle = 0;
    static constexpr int kEngaging = 1;
    static constexpr float kMinShotInterval = 1.0f;

    int State = kIdle;
    // The child from which attacks are fired.
    Ref<GameObject> AttackOffset;
    const EntityAttack* ModeOfAttack = nullptr;
    float Range = 20.0f;
    Cooldown AttackCooldown;
    Ref<Animator> anim;

    // Seconds between shots in the current loop.
    float ShotInterval() const;

  protected:
    void onStart() override;
    void onUpdate() override;

  private:
    void Engage(float distance);
};

}  // namespace orvo
