/*
 * Switches between idling and engaging by the distance to the target. While engaged it runs down
 * its cooldown, turns the model and fires; the pose that onUpdate stored on the entity beforehand
 * is what the attack has to work from.
 */
#include "Scripts/Enemies/TurretEnemy.h"

#include <algorithm>

#include "Scripts/Entity/Entity.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/UIManager.h"
#include "platform/math/Quaternion.h"

namespace orvo {

void TurretEnemy::onStart() {
    // The first shot waits the attack's base cooldown, whatever the loop.
    AttackCooldown.Set(ModeOfAttack ? std::max(ModeOfAttack->Cooldown, 0.0f) : 0.0f);
}

// Base 5 at loop 2 gives 5 - 2 = 3, and AttackRate 0.5 makes that 2 seconds. The floor applies
// before the division, so a high attack rate can still bring the result below it.
float TurretEnemy::ShotInterval() const {
    float base = ModeOfAttack ? ModeOfAttack->Cooldown : 0.0f;
    GameManager* gm = GameManager::instance();
    float loops = static_cast<float>(gm ? gm->Loops : 0);
    float attackRate = entity ? entity->stats.AttackRate : 0.0f;
    return std::max(base + base * loops * -0.2f, kMinShotInterval) / (attackRate + 1.0f);
}

void TurretEnemy::onUpdate() {
    Entity* e = entity.get();
    GameObject* goal = target.get();
    if (!e || !goal) return;
    // The pose of this tick, before any turning.
    if (GameObject* offset = AttackOffset.get()) e->FacingPos = offset->transform().position();
    if (GameObject* model = Model.get()) e->FacingRot = model->transform().rotation();

    float distance = DistanceToTarget();
    if (State == kIdle) {
        if (distance <= Range) State = kEngaging;
        return;
    }
    if (State == kEngaging) Engage(distance);
}

// Dereferences target and entity unchecked, because onUpdate has already returned if either is
// missing.
void TurretEnemy::Engage(float distance) {
    if (distance >= Range) {
        State = kIdle;
        return;
    }
    // Only the countdown holds during an upgrade choice; the model keeps turning.
    if (!UIManager::ChoosingUpgrade()) AttackCooldown.Tick();
    if (GameObject* model = Model.get()) {
        Vector3 look = target->transform().position() - transform().position();
        model->transform().SetRotation(Quaternion::LookRotation(look, Vector3::up()));
    }
    if (!AttackCooldown.Up()) return;
    if (Animator* a = anim.get()) a->SetTrigger("Attack");
    // Set before the attack runs, so an attack that places nothing still costs the full interval.
    AttackCooldown.Set(ShotInterval());
    if (ModeOfAttack) ModeOfAttack->Execute(*entity);
}

}  // namespace orvo
