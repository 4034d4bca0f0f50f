#include "Scripts/NavMeshEnemy.h"

#include <algorithm>

#include "Scripts/Enemies/EnemySpeed.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Singletons/UIManager.h"
#include "platform/core/Time.h"

namespace orvo {

void NavMeshEnemy::onStart() {
    agent = Ref<NavMeshAgent>(GetComponent<NavMeshAgent>());
    ActualSpeed = EnemySpeed::Draw(MoveSpeed);
    if (NavMeshAgent* a = agent.get()) a->speed = ActualSpeed;
    PlayerData* data = PlayerData::instance();
    target = data ? data->PlayerObject : Ref<GameObject>();
    UpdatePathTime = 100.0f;
}

void NavMeshEnemy::onUpdate() {
    NavMeshAgent* a = agent.get();
    if (!a) return;
    // Activation switched the agent off; the first tick after placement puts it on the surface.
    if (!a->enabled()) a->SetEnabled(true);
    if (!a->isOnNavMesh()) {
        ReturnToPool();
        return;
    }
    if (!target) return;
    a->isStopped = UIManager::ChoosingUpgrade();
    float threshold = std::max(DistanceToTarget() / kPathIntervalDistance, kMinPathInterval);
    if (UpdatePathTime >= threshold) {
        UpdatePath();
    } else {
        UpdatePathTime += Time::deltaTime();
    }
}

void NavMeshEnemy::UpdatePath() {
    GameObject* goal = target.get();
    if (!goal) return;
    if (NavMeshAgent* a = agent.get()) a->SetDestination(goal->transform().position());
    UpdatePathTime = 0.0f;
}

}  // namespace orvo
