/*
 * Writes two run records, one with a very long upgrade list and one nearly empty, through
 * BalanceSummary::Csv and checks the table row by row for quoting, field order and completeness.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "authoring/tools/BalanceSummary.h"

namespace orvo::test {
namespace {

// Returns the text between line breaks. Anything after the last break is not returned but fails
// the check below; an empty text gives no lines and passes it.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    EXPECT_EQ(start, text.size()) << "the table ends with a line break";
    return lines;
}

// A long run takes dozens of upgrades; its row must come out whole, with the numbers after the
// upgrade list, and one row per run.
TEST(BalanceSummaryTest, ALongRunsRowIsWrittenWholeWithOneRowPerRun) {
    RunRecord longRun;
    longRun.character = 4;
    longRun.characterName = "Bram \"the Wall\"";
    longRun.seed = 17;
    longRun.timeSurvived = 3600.0f;
    longRun.endCause = "time limit";
    // 120 names of 15 letters with 119 separators make a field of 1919 characters.
    for (int i = 0; i < 120; ++i) longRun.upgrades.push_back("Spectral Blades");
    longRun.frames = 216000;
    longRun.simulatedSeconds = 3600.0;
    longRun.wallSeconds = 40.0;
    longRun.peakEnemies = 502;
    RunRecord shortRun;
    shortRun.characterName = "Warden";
    shortRun.upgrades = {"Might"};
    shortRun.peakEnemies = 7;

    std::vector<std::string> lines = Lines(BalanceSummary::Csv({longRun, shortRun}));
    // The heading line and one line per run.
    ASSERT_EQ(lines.size(), 3u);
    const std::string& row = lines[1];
    // rfind with position 0 tests the start of the row only. The quotes inside the name are
    // doubled and the whole name is quoted, as CSV requires.
    EXPECT_EQ(row.rfind("4,\"Bram \"\"the Wall\"\"\",17,1,3600.00,", 0), 0u) << row;
    EXPECT_NE(row.find(",time limit,\"Spectral Blades;"), std::string::npos);
    // 90.0 is the simulated time over the wall time: 3600 / 40.
    const std::string tail = "Spectral Blades\",216000,90.0,0.000,0.000,502";
    ASSERT_GT(row.size(), tail.size());
    EXPECT_EQ(row.substr(row.size() - tail.size()), tail);
    EXPECT_EQ(lines[2].substr(lines[2].size() - 2), ",7");
}

}  // namespace
}  // namespace orvo::test
