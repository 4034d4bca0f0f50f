/*
 * Spawns on a plain timer, taking the player from EnemySpawner's lookup and the enemy from the
 * shared pool; a tick without a player places nothing.
 */
#include "Scripts/Misc/FixedEnemySpawner.h"

#include <cmath>

#include "Scripts/Misc/EnemySpawner.h"
#include "Scripts/Singletons/ObjectPool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/math/Mathf.h"

namespace orvo {

FixedEnemySpawner::FixedEnemySpawner() {
    Expose("SpawnRepeating", &FixedEnemySpawner::SpawnRepeating);
}

void FixedEnemySpawner::Start() {
    // The rate is read here once, so changing it later does not alter a running timer.
    InvokeRepeating(&FixedEnemySpawner::SpawnRepeating, Rate, Rate);
}

void FixedEnemySpawner::SpawnRepeating() {
    GameObject* player = EnemySpawner::PlayerObject();
    if (player) CreateEnemiesAroundPoint(1, player->transform().position(), kRadius);
}

void FixedEnemySpawner::CreateEnemiesAroundPoint(int num, Vector3 point, float radius) {
    ObjectPool* pool = ObjectPool::instance();
    for (int i = 0; i < num; ++i) {
        float a = Random::Range(0.0f, 2.0f * Mathf::PI);
        GameObject* o = pool && EnemyToSpawn ? pool->PullObject(EnemyToSpawn->name) : nullptr;
        // A missing pool, template or free copy skips just this placement.
        if (!o) continue;
        o->transform().SetPosition(
            {point.x + Mathf::Cos(a) * radius, point.y, point.z + Mathf::Sin(a) * radius});
    }
}

}  // namespace orvo
