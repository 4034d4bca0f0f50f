#pragma once

#include "Scripts/Entity/Entity.h"
#include "Scripts/Entity/EntityAttack/EntityAttack.h"
#include "Scripts/Misc/Cooldown.h"
#include "platform/animation/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/input/InputAction.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Rigidbody.h"

namespace orvo {

class Collider;

// The player controller on the player's object. Each physics tick it turns the model toward the
// aim and moves the body relative to the camera; each frame tick it counts down its cooldowns,
// publishes the attack origin and facing to the player's entity, decides whether to attack and
// handles the pause button. Enemy hitboxes touching it damage the player.
class Player : public Component {
  public:
    // The player's combat record, held by the progression service.
    Ref<Entity> entity;
    Ref<GameObject> PlayerModel;
    Ref<GameObject> AttackOffset;
    const EntityAttack* AttackAbility = nullptr;
    Ref<GameObject> MouseCrosshair;
    Ref<GameObject> GamepadCrosshair;
    Ref<GameObject> BossCrosshair;
    Ref<GameObject> OnScreenControls;

    // Speed in units per second before the MoveIncrease stat (authored per character).
    float baseMoveSpeed = 5.0f;
    Ref<Animator> anim;

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    void Move();
    void SetPlayerModelRotation();
    void Attack();
    void Dodge() {}
    void SetMovable(bool movable) { canMove = movable; }
    bool GetMovable() const { return canMove; }

    // Seconds until the next attack is allowed (tests and the HUD).
    float AttackCooldownLeft() const { return AttackCooldown.TimeLeft(); }
    float ContactImmunityLeft() const { return IFrames; }
    Vector3 animationDirection() const { return AnimationDirection; }

  protected:
    bool canMove = true;
    bool isActing = false;
    Ref<Rigidbody> rigidbody;

  private:
    bool DecideToAttack() const;
    void HandlePauseButton();
    void TouchedBy(Collider& other, bool staying);
    Vector3 AimFromMouse();
    static float CameraYaw();

    float IFrames = 1.0f;
    Vector3 AnimationDirection{};
    Cooldown AttackCooldown;
    InputAction* moveAction_ = nullptr;
    InputAction* aimAction_ = nullptr;
    InputAction* attackAction_ = nullptr;
    InputAction* pauseAction_ = nullptr;
};

}  // namespace orvo
