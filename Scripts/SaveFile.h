#pragma once

#include <cstdint>
#include <vector>

namespace orvo {

// The persisted record of lifetime progress.
class SaveFile {
  public:
    float Playtime = 0.0f;
    int32_t NumberOfRuns = 0;
    float LongestTime = 0.0f;
    int32_t SkillPoints = 250;
    int32_t TotalEnemiesSlain = 0;
    int32_t HighestLevel = 0;
    int32_t TotalExpCollected = 0;
    bool BeatenGame = false;
    std::vector<int32_t> SkillUpgradeIDs;
    std::vector<int32_t> UnlockIDs;
};

}  // namespace orvo
