/*
 * Draws a walking speed once at start, then on each update turns the model and steps the enemy
 * straight towards its target.
 */
#include "Scripts/Enemies/RoamingEnemy.h"

#include "Scripts/Enemies/EnemySpeed.h"
#include "Scripts/Singletons/UIManager.h"
#include "platform/core/Time.h"
#include "platform/math/Quaternion.h"

namespace orvo {

void RoamingEnemy::onStart() {
    ActualSpeed = EnemySpeed::Draw(MoveSpeed);
}

void RoamingEnemy::onUpdate() {
    if (UIManager::ChoosingUpgrade()) return;
    GameObject* goal = target.get();
    if (!goal) return;
    Vector3 goalPosition = goal->transform().position();
    // Close to the target the look vector is nearly zero and gives no steady heading, so the model
    // keeps its last rotation while the step below still runs.
    if (DistanceToTarget() > kFacingDeadZone) {
        if (GameObject* model = Model.get()) {
            Vector3 look = goalPosition - model->transform().position();
            model->transform().SetRotation(Quaternion::LookRotation(look, Vector3::up()));
        }
    }
    transform().SetPosition(Vector3::MoveTowards(transform().position(), goalPosition,
                                                 ActualSpeed * Time::deltaTime()));
}

}  // namespace orvo
