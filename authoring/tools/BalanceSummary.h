#pragma once

#include <string>
#include <vector>

#include "Scripts/Bot/RunRecord.h"

namespace orvo {

// Turns the run reports of many bot sessions into one table and one plot: balance.csv (a row
// per run) and balance.svg (survival time per character, kills and level over time), both in the
// reports' folder.
class BalanceSummary {
  public:
    struct CharacterLine {
        int character = 0;
        std::string name;
        int runs = 0;
        double meanSurvival = 0.0;  // seconds
        double meanKills = 0.0;
        double meanLevel = 0.0;
        double meanSpeed = 0.0;  // simulated seconds per wall second
    };

    // Every *.json report of `folder` that holds runs; a file that is not one is named in
    // `skipped` with the reason.
    static std::vector<RunRecord> ReadFolder(const std::string& folder,
                                             std::vector<std::string>& skipped);
    static std::vector<CharacterLine> PerCharacter(const std::vector<RunRecord>& runs);
    static std::string Csv(const std::vector<RunRecord>& runs);
    static std::string Svg(const std::vector<RunRecord>& runs);

    // Reads, writes both files and returns a short table of the means per character. On failure
    // `error` says why and nothing is written.
    static std::string Write(const std::string& folder, std::string& error);
};

}  // namespace orvo
