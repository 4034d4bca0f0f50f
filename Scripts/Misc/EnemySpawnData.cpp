/*
 * Drifts one spawn weight by elapsed seconds at a per-minute rate.
 */
#include "Scripts/Misc/EnemySpawnData.h"

namespace orvo {

void EnemySpawnData::ApplyNewWeight(float elapsedTime, float totalTime) {
    if (PhaseOutTime != 0.0f && totalTime > PhaseOutTime * 60.0f) {
        // Rate 5 and modifier 2 over 1.25 s take off about 0.21.
        Weight = Weight + PhaseOutModifier * ((WeightOverTimeInMinutes / -60.0f) * elapsedTime);
    } else if (totalTime > IntroduceTime * 60.0f) {
        Weight = Weight + (WeightOverTimeInMinutes / 60.0f) * elapsedTime;
    }
}

}  // namespace orvo
