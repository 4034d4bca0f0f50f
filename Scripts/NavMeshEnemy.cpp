#include "Scripts/NavMeshEnemy.h"

#include <algorithm>

#include "Scripts/Enemies/EnemySpeed.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Singletons/UIManager.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavMesh.h"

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
    // Off the surface an enemy leaves without a kill. The boss is brought onto the surface
    // instead when it can be: leaving would end the loop's only boss without its victory.
    if (!a->isOnNavMesh() && !(isBoss && BringOntoSurface(*a))) {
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

bool NavMeshEnemy::BringOntoSurface(NavMeshAgent& a) {
    NavMeshHit hit;
    if (!NavMesh::SamplePosition(transform().position(), hit, kBossSurfaceReach,
                                 NavMesh::AllAreas)) {
        return false;
    }
    transform().SetPosition(hit.position);
    return a.Warp(hit.position) && a.isOnNavMesh();
}

void NavMeshEnemy::UpdatePath() {
    GameObject* goal = target.get();
    if (!goal) return;
    if (NavMeshAgent* a = agent.get()) a->SetDestination(goal->transform().position());
    UpdatePathTime = 0.0f;
}

}  // namespace orvo
