#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace orvo {

// What the run history keeps of one run beside its recording: when and by which build it was
// played, the character, the figures of its results screen, how it ended, the upgrades taken
// in order and the timeline of kills and level. Written as a small text file of "key value"
// lines whose first line names the format and its version.
struct RunSummary {
    static constexpr const char* kMagic = "orvo-run-summary";
    static constexpr int kVersion = 1;

    struct Sample {
        float time = 0.0f;
        int kills = 0;
        int level = 1;
    };

    int id = 0;        // the history's number for the run; newer runs have larger ones
    std::string date;  // "YYYY-MM-DD HH:MM" UTC
    std::string build;
    int character = 0;
    std::string characterName;
    // The UTC date of the daily run this was, or empty for an ordinary run.
    std::string dailyDate;
    uint32_t seed = 0;
    float timeSurvived = 0.0f;
    int loops = 0;
    int level = 1;
    int kills = 0;
    int64_t damageDealt = 0;
    int highestDamage = 0;
    long long experience = 0;
    int skillPoints = 0;
    // "death", "victory" or "left".
    std::string endCause;
    std::vector<std::string> upgrades;
    std::vector<Sample> timeline;
    // False when the disk refused the recording: the figures are kept, the run cannot be watched.
    bool recordingKept = true;
    int64_t frames = 0;
    std::string endStateHash;

    bool daily() const { return !dailyDate.empty(); }

    std::string ToText() const;
    // False with a reason for damaged, foreign or newer-format text.
    static bool FromText(const std::string& text, RunSummary& out, std::string& error);
};

}  // namespace orvo
