/*
 * Tests the screens and gates that depend on the saved records: the records page, the character
 * unlocks and the objects toggled by a record, and with them the web player's notice. A typical
 * test writes the current save file through record(), creates the component with its objects, runs
 * a frame and reads the resulting texts and active states. The record has to be written before the
 * frame that is meant to show it. Limits are tested just below and exactly on them, as with 599.9
 * and 600.
 */
#include <gtest/gtest.h>

#include "Scripts/CSSUnlocks.h"
#include "Scripts/RecordsScreen.h"
#include "Scripts/ToggleIfBeatenTime.h"
#include "Scripts/ToggleIfGameBeaten.h"
#include "Scripts/ToggleIfLevelReached.h"
#include "Scripts/WebGLDisclaimer.h"
#include "platform/core/Application.h"
#include "support/GameFixture.h"

namespace orvo::test {
namespace {

class RecordsTest : public GameTest {
  protected:
    // A reference into the current save file, so an assignment through it changes what the
    // components read.
    SaveFile& record() { return *files().CurrentFile; }
    GameObject& Object(const char* name, bool active) {
        GameObject& o = CreateGameObject(name);
        o.SetActive(active);
        return o;
    }
    // Builds a records screen with its six labels and runs the frame that fills them, so callers
    // must set the record first.
    RecordsScreen& ShowRecords() {
        GameObject& screen = CreateGameObject("Records");
        RecordsScreen& r = screen.AddComponent<RecordsScreen>();
        for (Ref<Text>* label : {&r.Playtime, &r.NumberOfRuns, &r.LongestRun, &r.HighestLevel,
                                 &r.EXPCollected, &r.EnemiesSlain}) {
            *label = Ref<Text>(CreateGameObject("Label", &screen.transform()).AddComponent<Text>());
        }
        // The badge starts shown, so for a record without a win the screen has to hide it.
        r.BossDefeated = Ref<GameObject>(Object("Badge", true));
        RunFrames(1);
        return r;
    }
};

struct RecordsCase {
    float playtime;
    float longest;
    const char* playtimeText;
    const char* longestText;
};

class RecordTimes : public RecordsTest, public ::testing::WithParamInterface<RecordsCase> {};

// Playtime reads as hours, minutes and seconds, the longest run as minutes and seconds: 3725 = 1 *
// 3600 + 2 * 60 + 5 and 754 = 12 * 60 + 34. Fractions are cut off, so 59.99 reads 59. The leading
// unit may pass two digits: 360000 s is 100 hours and 6000 s is 100 minutes.
TEST_P(RecordTimes, ShowHoursAndMinutesUncapped) {
    const RecordsCase& c = GetParam();
    record().Playtime = c.playtime;
    record().LongestTime = c.longest;
    RecordsScreen& r = ShowRecords();
    EXPECT_EQ(r.Playtime->text, c.playtimeText);
    EXPECT_EQ(r.LongestRun->text, c.longestText);
}

INSTANTIATE_TEST_SUITE_P(Times, RecordTimes,
                         ::testing::Values(RecordsCase{3725, 754, "01:02:05", "12:34"},
                                           RecordsCase{0, 0, "00:00:00", "00:00"},
                                           RecordsCase{59.99f, 59.99f, "00:00:59", "00:59"},
                                           RecordsCase{360000, 6000, "100:00:00", "100:00"}));

TEST_F(RecordsTest, ShowsTheCountsAndTheBossBadge) {
    record().NumberOfRuns = 12;
    record().HighestLevel = 31;
    record().TotalExpCollected = 4567;
    record().TotalEnemiesSlain = 890;
    record().BeatenGame = true;
    RecordsScreen& r = ShowRecords();
    EXPECT_EQ(r.NumberOfRuns->text, "12");
    EXPECT_EQ(r.HighestLevel->text, "31");
    EXPECT_EQ(r.EXPCollected->text, "4567");
    EXPECT_EQ(r.EnemiesSlain->text, "890");
    EXPECT_TRUE(r.BossDefeated->activeSelf());
}

TEST_F(RecordsTest, AFreshRecordHidesTheBossBadge) {
    EXPECT_FALSE(ShowRecords().BossDefeated->activeSelf());
}

// A record's time and level, and whether each character's gate should then be open.
struct GateCase {
    float longest;
    int level;
    bool bram;
    bool ysa;
};

class CharacterGates : public RecordsTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(CharacterGates, OpenAtTheirRecords) {
    const GateCase& c = GetParam();
    CSSUnlocks& gates = CreateGameObject("CSS").AddComponent<CSSUnlocks>();
    // Bram's model and hint start as if unlocked and Ysa's as if locked, so a closed Bram gate and
    // an open Ysa gate both have to change something.
    gates.BramModel = Ref<GameObject>(Object("BramModel", true));
    gates.BramButton = Ref<Button>(CreateGameObject("BramButton").AddComponent<Button>());
    gates.BramUnlockCondition = Ref<GameObject>(Object("BramHint", false));
    gates.YsaModel = Ref<GameObject>(Object("YsaModel", false));
    gates.YsaButton = Ref<Button>(CreateGameObject("YsaButton").AddComponent<Button>());
    gates.YsaUnlockCondition = Ref<GameObject>(Object("YsaHint", true));
    record().LongestTime = c.longest;
    record().HighestLevel = c.level;
    RunFrames(1);
    EXPECT_EQ(gates.BramModel->activeSelf(), c.bram);
    EXPECT_EQ(gates.BramButton->interactable, c.bram);
    EXPECT_EQ(gates.BramUnlockCondition->activeSelf(), !c.bram);
    EXPECT_EQ(gates.YsaModel->activeSelf(), c.ysa);
    EXPECT_EQ(gates.YsaButton->interactable, c.ysa);
    EXPECT_EQ(gates.YsaUnlockCondition->activeSelf(), !c.ysa);

    // Re-evaluated every frame: a record reached while the screen is open shows at once.
    record().LongestTime = 600;
    // 600 and 50 are exactly the limits, so both gates must be open now, whatever the case began
    // with.
    record().HighestLevel = 50;
    RunFrames(1);
    EXPECT_TRUE(gates.BramButton->interactable);
    EXPECT_TRUE(gates.YsaButton->interactable);
}

INSTANTIATE_TEST_SUITE_P(Records, CharacterGates,
                         ::testing::Values(GateCase{0, 0, false, false},
                                           GateCase{599.9f, 49, false, false},
                                           GateCase{600, 49, true, false},
                                           GateCase{599.9f, 50, false, true},
                                           GateCase{7200, 120, true, true}));

TEST_F(RecordsTest, RecordGatesInvertTheirObjectsOnceWhenTheRecordIsMet) {
    record().LongestTime = 600;
    record().HighestLevel = 50;
    record().BeatenGame = true;
    GameObject& hiddenA = Object("HiddenA", false);
    GameObject& shownB = Object("ShownB", true);
    GameObject& hiddenC = Object("HiddenC", false);
    auto& time = CreateGameObject("Time").AddComponent<ToggleIfBeatenTime>();
    time.timeToBeat = 600;
    // A hidden and a shown object on the same gate tell inverting apart from merely showing.
    time.toggles = {Ref<GameObject>(hiddenA), Ref<GameObject>(shownB)};
    auto& beaten = CreateGameObject("Beaten").AddComponent<ToggleIfGameBeaten>();
    beaten.toggles = {Ref<GameObject>(hiddenC)};
    auto& level = CreateGameObject("Level").AddComponent<ToggleIfLevelReached>();
    level.levelToReach = 51;  // not reached: its object stays as authored
    GameObject& untouched = Object("Untouched", false);
    level.toggles = {Ref<GameObject>(untouched)};
    RunFrames(3);
    EXPECT_TRUE(hiddenA.activeSelf());
    EXPECT_FALSE(shownB.activeSelf()) << "an object already in its unlocked state switches back";
    EXPECT_TRUE(hiddenC.activeSelf());
    EXPECT_FALSE(untouched.activeSelf());
}

struct RecordGateCase {
    float longest;
    int level;
    bool timeGate;
    bool levelGate;
};

class RecordGateThresholds : public RecordsTest,
                             public ::testing::WithParamInterface<RecordGateCase> {};

// IsMet is asked directly on components that belong to no object: the answer needs only the record
// and the component's own limit.
TEST_P(RecordGateThresholds, MeetTheirRecordAtOrAbove) {
    const RecordGateCase& c = GetParam();
    record().LongestTime = c.longest;
    record().HighestLevel = c.level;
    ToggleIfBeatenTime time;
    time.timeToBeat = 600;
    ToggleIfLevelReached level;
    level.levelToReach = 50;
    EXPECT_EQ(time.IsMet(record()), c.timeGate);
    EXPECT_EQ(level.IsMet(record()), c.levelGate);
    // A long run or a high level does not count as beating the game; BeatenGame is not set in
    // these cases.
    EXPECT_FALSE(ToggleIfGameBeaten().IsMet(record()));
}

INSTANTIATE_TEST_SUITE_P(Thresholds, RecordGateThresholds,
                         ::testing::Values(RecordGateCase{599.9f, 49, false, false},
                                           RecordGateCase{600, 50, true, true},
                                           RecordGateCase{0, 0, false, false}));

TEST_F(RecordsTest, TheDisclaimerShowsInTheWebPlayerOnly) {
    for (RuntimePlatform platform : {RuntimePlatform::Desktop, RuntimePlatform::WebPlayer}) {
        Application::SetPlatform(platform);
        // Starts hidden, so the web player pass must show it. Each pass checks its own notice
        // straight away, so objects left from the Desktop pass do not affect the result.
        GameObject& notice = Object("Disclaimer", false);
        CreateGameObject("Screen").AddComponent<WebGLDisclaimer>().Disclaimer =
            Ref<GameObject>(notice);
        RunFrames(1);
        EXPECT_EQ(notice.activeSelf(), platform == RuntimePlatform::WebPlayer);
    }
}

}  // namespace
}  // namespace orvo::test
