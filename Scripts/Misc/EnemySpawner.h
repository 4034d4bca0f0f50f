#pragma once

#include <vector>

#include "Scripts/Misc/EnemySpawnData.h"
#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "platform/math/Vector3.h"

namespace orvo {

class GameObject;

// The spawn director of the gameplay screen. Every StartRate seconds, while the run clock runs,
// a wave places one enemy more per whole minute of the loop clock on a ring around the player,
// snapped to the navigation surface, drawn from a weighted table whose weights drift with the
// clock; at twenty minutes the boss joins once. Every 15 seconds, whatever the state, a vase is
// placed on the same ring.
class EnemySpawner : public Component {
  public:
    static constexpr float kWaveRadius = 14.5f;
    static constexpr float kBossRadius = 10.0f;
    static constexpr float kSurfaceReach = 2.0f;
    static constexpr float kVasePeriod = 15.0f;
    static constexpr float kBossTime = 1200.0f;

    // In draw order; at least one entry.
    std::vector<EnemySpawnData> EnemyTypes;
    const Template* BossEnemy = nullptr;
    float StartRate = 1.25f;
    float rate = 0.0f;
    // The loop clock at the previous wave.
    float PreviousTime = 0.0f;
    bool BossSpawned = false;

    EnemySpawner();

    void Start() override;

    void SpawnRepeating();
    void SpawnVase();
    void CreateEnemiesAroundPoint(int num, Vector3 point, float radius);
    void CreateBossAroundPoint(Vector3 point);
    // The template drawn from the table; the first entry when the draw falls through.
    const Template* getAnEnemy() const;

    // The player's scene object, or null while there is none.
    static GameObject* PlayerObject();
};

}  // namespace orvo
