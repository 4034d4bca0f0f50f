#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvo {

// What one run came to, as the run report tells it.
struct RunRecord {
    struct Sample {
        float time = 0.0f;  // run time (all loops), seconds
        int kills = 0;
        int level = 1;
    };

    int run = 1;  // 1 for the first run of a session
    int character = 0;
    std::string characterName;
    uint32_t seed = 0;
    // Total run time over every loop, in seconds of the run clock.
    float timeSurvived = 0.0f;
    int loops = 0;
    int level = 1;
    int kills = 0;
    int64_t damageDealt = 0;
    int highestDps = 0;
    std::vector<std::string> upgrades;
    int skillPointsAwarded = 0;
    // "death", "victory" (left for the results after a victory), "left" (left from the pause
    // menu) or "unfinished" (the session ended during the run).
    std::string endCause = "unfinished";
    std::vector<Sample> timeline;

    // How fast the run simulated.
    int64_t frames = 0;
    double simulatedSeconds = 0.0;
    double wallSeconds = 0.0;
    double meanFrameMs = 0.0;
    double p99FrameMs = 0.0;
    int peakEnemies = 0;

    double speed() const { return wallSeconds > 0.0 ? simulatedSeconds / wallSeconds : 0.0; }
};

}  // namespace orvo
