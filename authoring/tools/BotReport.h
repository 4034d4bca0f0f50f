#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Scripts/Bot/InvariantChecker.h"
#include "Scripts/Bot/RunRecord.h"

namespace orvo {

// The JSON report of a headless session: what each run came to and how fast it simulated, the
// end-state hash and, when checked, the invariants.
struct BotReport {
    static constexpr int kFormat = 1;

    std::string build;
    uint32_t seed = 0;
    int character = 0;
    std::vector<RunRecord> runs;
    std::string endStateHash;
    int64_t frames = 0;
    double wallSeconds = 0.0;
    bool invariantsChecked = false;
    int gameplayScreens = 0;
    std::vector<size_t> heapSamples;
    std::optional<InvariantChecker::Breach> breach;

    std::string ToJson() const;
    // Written through a temporary file. False with a reason.
    bool Write(const std::string& path, std::string& error) const;
    // Reads the runs back from a report's text (the balance summary). False with a reason.
    static bool ReadRuns(const std::string& json, std::vector<RunRecord>& out, std::string& error);
};

}  // namespace orvo
