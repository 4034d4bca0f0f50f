/*
 * Runs the enemy waves, the boss and the vases from two repeating callbacks set up in Start. A
 * wave first drifts the table's weights, then draws and places its enemies, then stores the clock,
 * and last considers the boss. Placement is best effort: a spent budget, a point too far from the
 * surface or an empty pool costs that attempt, and it is not repeated within the wave.
 */
#include "Scripts/Misc/EnemySpawner.h"

#include <cmath>

#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/ObjectPool.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Singletons/PoolKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/math/Mathf.h"
#include "platform/navigation/NavMesh.h"

namespace orvo {

namespace {

Vector3 OnRing(Vector3 point, float angle, float radius) {
    return {point.x + Mathf::Cos(angle) * radius, point.y, point.z + Mathf::Sin(angle) * radius};
}

// Pulls the named template and puts it at `where`; false when the pool had none free.
bool PlaceFromPool(const Template* templ, Vector3 where) {
    ObjectPool* pool = ObjectPool::instance();
    if (!templ || !pool) return false;
    GameObject* o = pool->PullObject(templ->name);
    if (!o) return false;
    o->transform().SetPosition(where);
    return true;
}

}  // namespace

EnemySpawner::EnemySpawner() {
    Expose("SpawnRepeating", &EnemySpawner::SpawnRepeating);
    Expose("SpawnVase", &EnemySpawner::SpawnVase);
}

void EnemySpawner::Start() {
    rate = StartRate;
    InvokeRepeating(&EnemySpawner::SpawnRepeating, StartRate, StartRate);
    InvokeRepeating(&EnemySpawner::SpawnVase, kVasePeriod, kVasePeriod);
}

GameObject* EnemySpawner::PlayerObject() {
    PlayerData* data = PlayerData::instance();
    if (!data) return nullptr;
    // The entity's own object comes first; the stored player object serves only while there is no
    // entity or the entity has no object.
    if (Entity* player = data->PlayerEntity.get()) {
        if (GameObject* o = player->EntityObject.get()) return o;
    }
    return data->PlayerObject.get();
}

void EnemySpawner::SpawnRepeating() {
    GameManager* gm = GameManager::instance();
    if (!gm || !gm->isTimerRunning) return;
    float now = gm->currentTime;
    // Runs before the draws, so this wave already uses the moved weights. Ticks skipped above
    // leave PreviousTime alone, so the next wave covers the whole gap.
    for (EnemySpawnData& entry : EnemyTypes) entry.ApplyNewWeight(now - PreviousTime, now);
    // At 59 s the floor is 0 and one enemy is tried; at 125 s it is 2 and three are.
    int count = static_cast<int>(std::floor(now / 60.0f)) + 1;
    GameObject* player = PlayerObject();
    if (player) CreateEnemiesAroundPoint(count, player->transform().position(), kWaveRadius);
    // Stored even without a player; otherwise the next wave would apply the same stretch of drift
    // again.
    PreviousTime = now;
    // Waves sample the clock at intervals, so the test is a threshold, not a match.
    if (!BossSpawned && now >= kBossTime && player) {
        CreateBossAroundPoint(player->transform().position());
    }
}

void EnemySpawner::CreateEnemiesAroundPoint(int num, Vector3 point, float radius) {
    GameManager* gm = GameManager::instance();
    for (int i = 0; i < num; ++i) {
        // Admits an attempt at exactly the budget, so the count can reach the budget plus one.
        if (!gm || !gm->CanAffordEnemies()) continue;
        float angle = Random::Range(0.0f, 2.0f * Mathf::PI);
        NavMeshHit hit;
        if (!NavMesh::SamplePosition(OnRing(point, angle, radius), hit, kSurfaceReach,
                                     NavMesh::AllAreas)) {
            continue;
        }
        PlaceFromPool(getAnEnemy(), hit.position);
    }
}

void EnemySpawner::CreateBossAroundPoint(Vector3 point) {
    if (BossSpawned) return;
    float angle = Random::Range(0.0f, 2.0f * Mathf::PI);
    // No surface test: the boss stands where the ring puts it. An empty pool retries next wave.
    if (!PlaceFromPool(BossEnemy, OnRing(point, angle, kBossRadius))) return;
    BossSpawned = true;
}

const Template* EnemySpawner::getAnEnemy() const {
    if (EnemyTypes.empty()) return nullptr;
    float total = 0.0f;
    // Weights 5, -2 and 3 total 8; a draw of 6 passes the first entry (5), skips the second and
    // picks the third (8). Both loops must skip the same entries, or the running sum would no
    // longer match the total.
    for (const EnemySpawnData& entry : EnemyTypes) {
        if (entry.CanSpawn()) total += entry.Weight;
    }
    float r = Random::Range(0.0f, total);
    float running = 0.0f;
    for (const EnemySpawnData& entry : EnemyTypes) {
        if (!entry.CanSpawn()) continue;
        running += entry.Weight;
        if (r < running) return entry.EnemyObject;
    }
    // A draw of exactly the total, or no drawable entry: the first entry, whatever its weight.
    return EnemyTypes.front().EnemyObject;
}

void EnemySpawner::SpawnVase() {
    GameObject* player = PlayerObject();
    if (!player) return;
    float angle = Random::Range(0.0f, 2.0f * Mathf::PI);
    NavMeshHit hit;
    if (!NavMesh::SamplePosition(OnRing(player->transform().position(), angle, kWaveRadius), hit,
                                 kSurfaceReach, NavMesh::AllAreas)) {
        return;
    }
    // Pulled only once a surface point is known, so a miss takes no vase out of the pool.
    ObjectPool* pool = ObjectPool::instance();
    GameObject* vase = pool ? pool->PullObject(PoolKeys::Vase) : nullptr;
    if (vase) vase->transform().SetPosition(hit.position);
}

}  // namespace orvo
