#pragma once

#include "platform/core/Template.h"

namespace orvo {

// One entry of the spawn table: an enemy template and a draw weight that drifts with the loop
// clock. The entry keeps its weight until IntroduceTime minutes, then gains
// WeightOverTimeInMinutes per minute; after PhaseOutTime minutes (unless 0) it loses
// PhaseOutModifier times as much per minute instead.
struct EnemySpawnData {
    // The enemy template; its name is the pool key.
    const Template* EnemyObject = nullptr;
    // Drawn only while at least 0.
    float Weight = 0.0f;
    float WeightOverTimeInMinutes = 5.0f;
    float IntroduceTime = 0.0f;
    float PhaseOutTime = 0.0f;
    float PhaseOutModifier = 1.0f;

    // Moves the weight by the time since the previous wave at the rate that `totalTime` (the
    // loop clock, in seconds) calls for. Both thresholds are strict.
    void ApplyNewWeight(float elapsedTime, float totalTime);
    bool CanSpawn() const { return Weight >= 0.0f; }
};

}  // namespace orvo
