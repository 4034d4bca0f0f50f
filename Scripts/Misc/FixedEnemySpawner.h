#pragma once

#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "platform/math/Vector3.h"

namespace orvo {

// Places one enemy of a single template on a ring around the player every Rate seconds, without
// budget, clock or surface checks.
class FixedEnemySpawner : public Component {
  public:
    static constexpr float kRadius = 15.0f;

    const Template* EnemyToSpawn = nullptr;
    float Rate = 5.0f;

    FixedEnemySpawner();

    void Start() override;
    void SpawnRepeating();
    void CreateEnemiesAroundPoint(int num, Vector3 point, float radius);
};

}  // namespace orvo
