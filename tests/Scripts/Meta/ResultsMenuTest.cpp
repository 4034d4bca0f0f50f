/*
 * Checks the end-of-run screen against a fixture game. The tests set the run's clock, level,
 * counters or records first and then call Show, which builds the screen and runs one frame. In
 * that frame the menu fills its labels, pays the award and folds the run into the current save
 * file, so state set after Show would come too late. The parameterised suite varies time, level
 * and experience and reads back the three labels they drive.
 */
#include <gtest/gtest.h>

#include "Scripts/ResultsMenu.h"
#include "platform/core/Debug.h"
#include "support/MenuFixture.h"

namespace orvo::test {
namespace {

// The results screen's component with its seven labels, on a fresh screen.
class ResultsTest : public MenuTest {
  protected:
    // Fills the label references before the first frame, because the menu writes its texts during
    // that frame. The caller gets the menu with its figures already worked out.
    ResultsMenu& Show() {
        GameObject& screen = CreateGameObject("Results");
        ResultsMenu& r = screen.AddComponent<ResultsMenu>();
        for (Ref<Text>* label : {&r.ResultsHeader, &r.RunDuration, &r.SkillPoints, &r.EnemiesSlain,
                                 &r.HighestDamage, &r.Level, &r.EXP, &r.PickedUp, &r.KilledBy}) {
            *label = Ref<Text>(CreateGameObject("Label", &screen.transform()).AddComponent<Text>());
        }
        RunFrames(1);
        return r;
    }
    SaveFile& record() { return *files().CurrentFile; }
};

TEST_F(ResultsTest, ShowsTheRunAndFoldsItIntoTheRecords) {
    playerData().CurrentCharacter = 1;
    // The current loop's clock and the time of earlier loops are summed: 600 + 1200 = 1800
    // seconds, shown as 30:00 and kept as the longest time. That length earns 9459 points, which
    // join the 100 already held to make 9559.
    game().currentTime = 600;
    game().previousTime = 1200;
    game().EnemiesSlain = 321;
    game().HighestDamage = 87;
    playerEntity().stats.Level = 4;
    playerData().EXP = 2;
    playerData().SkillPoints = 100;  // some from pickups during the run
    record().TotalEnemiesSlain = 1000;
    record().TotalExpCollected = 9;
    record().HighestLevel = 3;
    record().LongestTime = 50;

    ResultsMenu& r = Show();
    EXPECT_EQ(r.ResultsHeader->text, "RESULTS: Hero 1");
    EXPECT_EQ(r.RunDuration->text, "30:00") << "every loop counts";
    EXPECT_EQ(r.SkillPoints->text, "+9459 Gain!");
    EXPECT_EQ(r.EnemiesSlain->text, "321");
    EXPECT_EQ(r.HighestDamage->text, "87");
    EXPECT_EQ(r.Level->text, "4");
    // The label shows the experience of the whole run, not just the 2 points toward the next
    // level. The three finished levels cost 5 + 13 + 21 = 39, so the total is 41, and the record
    // grows from 9 to 50.
    EXPECT_EQ(r.EXP->text, "41");
    EXPECT_EQ(playerData().SkillPoints, 9559);
    EXPECT_EQ(record().SkillPoints, 9559) << "pickup points are saved with the award";
    EXPECT_FLOAT_EQ(record().LongestTime, 1800);
    EXPECT_EQ(record().TotalEnemiesSlain, 1321);
    EXPECT_EQ(record().HighestLevel, 4);
    EXPECT_EQ(record().TotalExpCollected, 50);
    EXPECT_EQ(record().NumberOfRuns, 0) << "runs are counted at the start, not here";
}

// The award line is the award alone; what the pickups gave and what ended the run have lines of
// their own.
TEST_F(ResultsTest, PickedUpPointsAndTheKillerHaveLinesBesideTheAward) {
    struct Case {
        int pickedUp;
        const char* killedBy;
        const char* pickedUpLine;
        const char* killedByLine;
    };
    // Both cases last two minutes and so earn 42, which means pickup points leaking into the award
    // line would show in the first case.
    const Case cases[] = {{54, "Skitter", "+54", "Skitter"}, {0, "", "+0", "Nothing: left alive"}};
    for (const Case& c : cases) {
        game().currentTime = 120.0f;
        game().SkillPointsPickedUp = c.pickedUp;
        game().KilledBy = c.killedBy;
        ResultsMenu& r = Show();
        EXPECT_EQ(r.SkillPoints->text, "+42 Gain!");
        EXPECT_EQ(r.PickedUp->text, c.pickedUpLine);
        EXPECT_EQ(r.KilledBy->text, c.killedByLine);
        // The old screen is destroyed and a frame passes before the next case builds its own.
        Destroy(r.gameObject());
        RunFrames(1);
    }
}

struct RunCase {
    float seconds;
    int level;
    int exp;
    const char* duration;
    const char* gain;
    const char* experience;
};

class ResultsOfARun : public ResultsTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(ResultsOfARun, ShowsItsFigures) {
    const RunCase& c = GetParam();
    game().currentTime = c.seconds;
    playerEntity().stats.Level = c.level;
    playerData().EXP = c.exp;
    ResultsMenu& r = Show();
    EXPECT_EQ(r.RunDuration->text, c.duration);
    EXPECT_EQ(r.SkillPoints->text, c.gain);
    EXPECT_EQ(r.EXP->text, c.experience);
}

// Seconds are cut, not rounded: 754.9 reads 12:34. Minutes run on past the hour, so 6000 seconds
// reads 100:00. Level 3 with 12 points over is 5 + 13 + 12 = 30 experience.
INSTANTIATE_TEST_SUITE_P(Runs, ResultsOfARun,
                         ::testing::Values(RunCase{29, 1, 3, "00:29", "+0 Gain!", "3"},
                                           RunCase{60, 4, 0, "01:00", "+9 Gain!", "39"},
                                           RunCase{754.9f, 2, 1, "12:34", "+2859 Gain!", "6"},
                                           RunCase{6000, 3, 12, "100:00", "+9459 Gain!", "30"}));

TEST_F(ResultsTest, AShorterOrEqualRunKeepsTheLongestTime) {
    for (float seconds : {200.0f, 300.0f}) {
        // Set again in each pass, so the equal run does not depend on what the shorter one left
        // behind.
        record().LongestTime = 300;
        game().currentTime = seconds;
        Show();
        EXPECT_FLOAT_EQ(record().LongestTime, 300) << seconds;
    }
}

TEST_F(ResultsTest, ALowerLevelKeepsTheHighestLevel) {
    record().HighestLevel = 9;
    playerEntity().stats.Level = 9;
    Show();
    EXPECT_EQ(record().HighestLevel, 9);
    playerEntity().stats.Level = 2;
    Show();
    EXPECT_EQ(record().HighestLevel, 9);
}

// Only the character's name is lost: the header stops after its prefix, one error is logged, and
// the same frame still goes on to fill the level.
TEST_F(ResultsTest, ACharacterIndexOutsideTheTemplatesIsLoggedNotRead) {
    playerData().CurrentCharacter = 7;
    ResultsMenu& r = Show();
    EXPECT_EQ(r.ResultsHeader->text, "RESULTS: ");
    EXPECT_EQ(Debug::ErrorCount(), 1u);
    EXPECT_EQ(r.Level->text, "1") << "the rest of the bookkeeping still runs";
}

}  // namespace
}  // namespace orvo::test
