/*
 * Runs the player from two ticks. Update counts down the timers, copies the attack origin and
 * facing into the shared Entity and then attacks or pauses; FixedUpdate turns the model and sets
 * the body's velocity. Both stop their work for a dead player and during upgrade selection.
 * Trigger callbacks feed enemy contact into TouchedBy, which shares the IFrames timer with Update.
 * Awake has to come first, since it fetches the input actions, the body and the entity that the
 * rest relies on.
 */
#include "Scripts/Player/Player.h"

#include "Scripts/Entity/CombatTags.h"
#include "Scripts/Entity/EntityHitbox.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Singletons/SettingsManager.h"
#include "Scripts/Singletons/UIManager.h"
#include "platform/core/Application.h"
#include "platform/core/Layers.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace orvo {

namespace {

constexpr float kStickDeadZone = 0.1f;
// Seconds during which a continued contact deals no further damage after a hit.
constexpr float kContactImmunity = 0.25f;
// Share of the remaining angle turned per physics tick, so the turning speed depends on the
// physics rate.
constexpr float kTurnFraction = 0.25f;
constexpr float kAnimationSmoothing = 0.25f;

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}

Vector3 TurnedByYaw(Vector3 v, float yawDegrees) {
    return Quaternion::Euler(0.0f, yawDegrees, 0.0f) * v;
}

}  // namespace

void Player::Awake() {
    SetShown(OnScreenControls, Application::isMobilePlatform());
    rigidbody = Ref<Rigidbody>(GetComponent<Rigidbody>());
    AttackCooldown.Set(0.0f);
    moveAction_ = GameManager::Action(InputSystem::kMove);
    aimAction_ = GameManager::Action(InputSystem::kAim);
    attackAction_ = GameManager::Action(InputSystem::kAttack);
    pauseAction_ = GameManager::Action(InputSystem::kPause);
    if (PlayerData* data = PlayerData::instance()) {
        entity = data->PlayerEntity;
        data->PlayerObject = Ref<GameObject>(gameObject());
        // The entity is held by PlayerData rather than by this object, so a new player object has
        // to point it back at itself.
        if (Entity* e = entity.get()) e->EntityObject = Ref<GameObject>(gameObject());
    }
    // Staying contacts do no damage in the first second; a fresh contact still does, because
    // TouchedBy checks the timer for staying ones alone.
    IFrames = 1.0f;
}

void Player::Update() {
    // Sits above the early returns so that the immunity also runs down for a dead player and
    // during upgrade selection.
    IFrames = Mathf::Clamp(IFrames - Time::deltaTime(), 0.0f, 1.0f);
    if (UIManager::CurrentState() == MenuState::UPGRADESELECT) {
        canMove = false;
        return;
    }
    Entity* e = entity.get();
    if (!e || e->Dead) return;
    canMove = true;
    AttackCooldown.Tick();
    // Refreshed ahead of Attack(), which passes this entity to the ability.
    if (GameObject* offset = AttackOffset.get()) e->FacingPos = offset->transform().position();
    if (GameObject* model = PlayerModel.get()) e->FacingRot = model->transform().rotation();
    if (isActing) return;
    if (DecideToAttack()) Attack();
    HandlePauseButton();
}

// Without autofire the button alone decides. With it, a gamepad player attacks while pushing the
// aim stick or holding the button, and a mouse player attacks all the time; Attack() still waits
// for the cooldown.
bool Player::DecideToAttack() const {
    bool held = attackAction_ && attackAction_->IsPressed();
    SettingsManager* settings = SettingsManager::instance();
    if (!settings || !settings->Autofire) return held;
    bool gamepad = GameManager::UsingGamepad();
    if (gamepad && aimAction_ && aimAction_->ReadValue().magnitude() > kStickDeadZone) return true;
    if (held) return true;
    return !gamepad;
}

void Player::HandlePauseButton() {
    if (!pauseAction_ || !pauseAction_->WasPerformedThisFrame()) return;
    UIManager* ui = UIManager::instance();
    if (!ui) return;
    if (ui->menuState == MenuState::PAUSE) {
        // On the leave question the button backs out to the pause page instead of resuming.
        if (!ui->ReturnToFirstPausePage()) ui->menuState = MenuState::GAMEPLAY;
    } else if (ui->menuState == MenuState::GAMEPLAY) {
        ui->menuState = MenuState::PAUSE;
    }
}

void Player::Attack() {
    if (!AttackCooldown.Up()) return;
    Entity* e = entity.get();
    if (!e || !AttackAbility) return;
    // The stat is a bonus on top of 1: an AttackRate of 0.5 gives a rate of 1.5, which shortens a
    // Cooldown of 0.6 s to 0.4 s and is also the "AttackSpeed" that CharacterPose divides its
    // motion length by.
    float rate = e->stats.AttackRate + 1.0f;
    if (Animator* a = anim.get()) {
        a->SetFloat("AttackSpeed", rate);
        a->SetTrigger(AttackAbility->isMelee ? "Melee" : "Cast");
    }
    e->ProcOnAttack();
    AttackCooldown.Set(AttackAbility->Cooldown / rate);
    AttackAbility->Execute(*e);
}

void Player::FixedUpdate() {
    Rigidbody* body = rigidbody.get();
    MenuState state = UIManager::CurrentState();
    // The body is stopped and made kinematic so that physics can't push it while these screens are
    // up. The line after this block undoes it on the first tick in another state.
    if (state == MenuState::UPGRADESELECT || state == MenuState::VICTORY) {
        if (body) {
            body->SetVelocity(Vector3::zero());
            body->isKinematic = true;
        }
        return;
    }
    if (body) body->isKinematic = false;
    Entity* e = entity.get();
    if (e && !e->Dead) {
        // Turning comes before Move(), so the animation direction is taken from the velocity the
        // body has before Move() replaces it.
        SetPlayerModelRotation();
        Move();
    }
}

float Player::CameraYaw() {
    Camera* cam = Camera::main();
    return cam ? cam->transform().eulerAngles().y : 0.0f;
}

// Gives the flat vector from the cursor's hit point to the player, not the other way round. The
// caller turns it by the camera's yaw, so at a yaw of 180 degrees it ends up pointing at the
// cursor. A missing camera or hit gives zero, which leaves the model's facing unchanged.
Vector3 Player::AimFromMouse() {
    Camera* cam = Camera::main();
    if (!cam) return Vector3::zero();
    Ray ray = cam->ScreenPointToRay(InputSystem::Get().pointerPosition());
    RaycastHit hit;
    if (!Physics::Raycast(ray, hit, Physics::kInfinity, 1u << Layers::kMouseRaycast)) {
        return Vector3::zero();
    }
    Vector3 self = transform().position();
    if (GameObject* cross = MouseCrosshair.get()) cross->transform().SetPosition(hit.point);
    return {self.x - hit.point.x, 0.0f, self.z - hit.point.z};
}

void Player::SetPlayerModelRotation() {
    GameManager* gm = GameManager::instance();
    Entity* boss = gm ? gm->BossEntity.get() : nullptr;
    SetShown(BossCrosshair, boss != nullptr);
    if (GameObject* cross = BossCrosshair.get(); cross && boss) {
        cross->transform().SetRotation(
            Quaternion::LookRotation(boss->transform().position() - transform().position()));
    }
    GameObject* model = PlayerModel.get();
    if (!model) return;

    Vector3 aim{};
    if (GameManager::UsingGamepad()) {
        SetShown(MouseCrosshair, false);
        SetShown(GamepadCrosshair, true);
        Vector2 stick = aimAction_ ? aimAction_->ReadValue() : Vector2{};
        Vector2 move = moveAction_ ? moveAction_->ReadValue() : Vector2{};
        SettingsManager* settings = SettingsManager::instance();
        if (stick.magnitude() > kStickDeadZone) {
            aim = {stick.x, 0.0f, stick.y};
        } else if (settings && settings->AimWithMovement && move.magnitude() > kStickDeadZone) {
            aim = {move.x, 0.0f, move.y};
        }
    } else {
        SetShown(MouseCrosshair, true);
        SetShown(GamepadCrosshair, false);
        aim = AimFromMouse();
    }

    float yaw = CameraYaw();
    Vector3 turned = TurnedByYaw(aim, yaw);
    // A zero or tiny aim has no usable direction for LookRotation, so the model keeps its last
    // facing.
    if (turned.magnitude() > kStickDeadZone) {
        Quaternion current = model->transform().rotation();
        model->transform().SetRotation(
            Quaternion::Slerp(current, Quaternion::LookRotation(turned), kTurnFraction));
    }

    Vector3 velocity = rigidbody ? rigidbody->velocity() : Vector3::zero();
    // Brings the velocity into the model's frame. At a camera yaw of 180 degrees the first turn
    // negates the horizontal part, and the minus signs on MoveX and MoveZ below cancel that.
    Vector3 local = TurnedByYaw(TurnedByYaw(velocity, yaw), -model->transform().eulerAngles().y);
    // Closes a quarter of the gap per call: from 0 towards 4 it goes to 1, then 1.75, which keeps
    // the blend from snapping when the direction changes.
    AnimationDirection = AnimationDirection + (local - AnimationDirection) * kAnimationSmoothing;
    if (Animator* a = anim.get()) {
        a->SetFloat("MoveZ", -AnimationDirection.z);
        a->SetFloat("MoveX", -AnimationDirection.x);
    }
}

void Player::Move() {
    Entity* e = entity.get();
    Rigidbody* body = rigidbody.get();
    if (!e || !body) return;
    float increase = e->stats.MoveIncrease;
    if (Animator* a = anim.get()) a->SetFloat("MoveSpeed", increase + 1.0f);

    Vector2 stick = moveAction_ ? moveAction_->ReadValue() : Vector2{};
    float vy = body->velocity().y;
    // Upward speed is dropped here. Full stick with a fall of -1 gives a length of about 1.41, so
    // a base speed of 5 leaves about 3.5 sideways.
    Vector3 input{stick.x, Mathf::Min(vy, 0.0f), stick.y};
    // Only the direction counts: a slight push moves at full speed, and a fall shares the unit
    // length with the input.
    float length = input.magnitude();
    // The threshold avoids dividing by zero when the stick is at rest and the body isn't falling.
    Vector3 direction = length > 0.00001f ? input / length : Vector3::zero();
    Vector3 v = TurnedByYaw(direction * baseMoveSpeed, CameraYaw());

    vy = body->velocity().y;
    if (Mathf::Abs(v.x) >= 0.1f || Mathf::Abs(v.z) >= 0.1f) {
        // MoveIncrease is a fraction: 0.2 turns a speed of 5 into 6. The vertical speed comes from
        // the body, not from v, so gravity keeps building up and the increase doesn't scale the
        // fall.
        body->SetVelocity({v.x + v.x * increase, Mathf::Min(vy, 0.0f), v.z + v.z * increase});
    } else {
        body->SetVelocity({0.0f, Mathf::Min(vy, 0.0f), 0.0f});
    }
}

// A new contact hurts even while IFrames is running; a continuing one waits until the timer
// reaches zero. The timer is shared by all hitboxes, so a hit from one enemy also delays the
// contact damage of others already touching the player.
void Player::TouchedBy(Collider& other, bool staying) {
    if (!other.gameObject().CompareTag(CombatTags::HitboxEnemy)) return;
    EntityHitbox* hitbox = other.gameObject().GetComponent<EntityHitbox>();
    if (!hitbox || UIManager::CurrentState() == MenuState::UPGRADESELECT) return;
    if (staying && IFrames > 0.0f) return;
    Entity* e = entity.get();
    if (!e) return;
    hitbox->ApplyDamage(*e);
    IFrames = kContactImmunity;
}

void Player::OnTriggerEnter(Collider& other) {
    TouchedBy(other, false);
}

void Player::OnTriggerStay(Collider& other) {
    TouchedBy(other, true);
}

}  // namespace orvo
