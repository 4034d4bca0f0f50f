/*
 * Checks the daily run from the date string up to the stored best time. A date gives the seed, the
 * seed must give the same play whatever the random generator did before, and the finished run must
 * appear in the history and in the best-times file under its date. The fixture holds the wall
 * clock at 2027-01-01 00:00 UTC, which is why that date is the current day in these tests until
 * one moves the clock.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Scripts/Bot/RunStateHash.h"
#include "Scripts/History/DailyBest.h"
#include "Scripts/History/DailyRun.h"
#include "Scripts/History/PlayedRunFixture.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/StateHash.h"
#include "platform/core/WallClock.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/MenuJourney.h"

namespace orvo::test {
namespace {

using DailyRunTest = PlayedRunTest;

// The character selection's button in daily mode, pressed in the next frame.
class DailyPress : public Component {
  public:
    // Update runs again in later frames, so the flag limits the press to one start. The DailyRun
    // must sit on the same object.
    void Update() override {
        if (pressed_) return;
        pressed_ = true;
        gameObject().GetComponent<DailyRun>()->StartDaily(1);
    }

  private:
    bool pressed_ = false;
};

TEST(DailySeed, EqualDateStringsGiveEqualSeedsAndOtherDatesOthers) {
    // The second string is put together at run time, so the equality has to come from the
    // characters and not from a shared literal.
    EXPECT_EQ(DailyRun::SeedFor("2026-12-31"), DailyRun::SeedFor(std::string("2026-") + "12-31"));
    // Pinned: every build and machine must agree on the day's dungeon.
    EXPECT_EQ(DailyRun::SeedFor("2026-12-31"), 1294366724u);
    const char* dates[] = {"2026-12-31", "2027-01-01", "2027-01-02", "2027-02-01", "2028-01-01"};
    for (const char* a : dates) {
        for (const char* b : dates) {
            // Comparing the pointers is enough to skip a date paired with itself, because both
            // loops walk the same array.
            if (a != b) {
                EXPECT_NE(DailyRun::SeedFor(a), DailyRun::SeedFor(b)) << a << " " << b;
            }
        }
    }
}

TEST(WallClockDates, TheUtcDateOfAMomentIsItsCalendarDay) {
    struct Case {
        int64_t seconds;
        const char* date;
    };
    // The second and third moments are one second apart on either side of midnight, and 23:59:59
    // shows as 23:59 because seconds are cut off. The last one is the leap day of a century year.
    const Case cases[] = {{0, "1970-01-01 00:00"},
                          {1798761599, "2026-12-31 23:59"},
                          {1798761600, "2027-01-01 00:00"},
                          {951782400, "2000-02-29 00:00"}};
    for (const Case& c : cases) EXPECT_EQ(WallClock::UtcDateTime(c.seconds), c.date);
}

TEST_F(DailyRunTest, TheDailyRunPlaysTheSameWhateverCameBeforeOnTheSameDate) {
    // Seeds the generator with `before` and draws 37 values, so a daily run that took over the
    // generator's state would end in a different hash after its 90 frames.
    auto playDaily = [this](uint32_t before) {
        FreshGame();
        Random::InitState(before);
        for (int i = 0; i < 37; ++i) Random::value();
        DailyRun& daily = CreateGameObject("Daily").AddComponent<DailyRun>();
        daily.StartDaily(2);
        for (int i = 0; i < 90; ++i) Engine::Get().Frame(1.0 / 60.0);
        return StateHash::Hex(RunStateHash::ComputeRun());
    };
    const std::string first = playDaily(1);
    EXPECT_EQ(playDaily(999), first);
    // One day is 86400 seconds, so the clock now stands at 2027-01-02. The generator starts from 1
    // again as in the first play, which leaves the date as the only difference.
    WallClock::Fix(int64_t{1798761600} + 86400);
    EXPECT_NE(playDaily(1), first) << "the next day has a dungeon of its own";
}

TEST_F(DailyRunTest, ADailyRunIsMarkedInTheHistoryAndItsBestTimeKeptPerDate) {
    bool started = false;
    RunSummary kept = PlayAndKeep(74, 1500, [&](int64_t) {
        if (started || MenuJourney::Screen() != "CSS") return;
        GameObject& button = CreateGameObject("Daily");
        button.AddComponent<DailyRun>();
        button.AddComponent<DailyPress>();
        started = true;
    });
    ASSERT_TRUE(started);
    EXPECT_EQ(kept.dailyDate, "2027-01-01");
    // The bot was given seed 74, so this shows that the date's seed replaced it.
    EXPECT_EQ(kept.seed, DailyRun::SeedFor("2027-01-01"));
    DailyBest best((folder_ / "daily.txt").string());
    ASSERT_TRUE(best.Best("2027-01-01").has_value());
    EXPECT_FLOAT_EQ(*best.Best("2027-01-01"), kept.timeSurvived);

    // Offer answers true although one second does not beat the kept time, so its result does not
    // tell whether the best changed.
    EXPECT_TRUE(best.Offer("2027-01-01", 1.0f));
    EXPECT_FLOAT_EQ(*best.Best("2027-01-01"), kept.timeSurvived) << "a shorter run keeps the best";
    EXPECT_TRUE(best.Offer("2027-01-01", kept.timeSurvived + 60.0f));
    EXPECT_FLOAT_EQ(*best.Best("2027-01-01"), kept.timeSurvived + 60.0f);
    EXPECT_FALSE(best.Best("2027-01-02").has_value());
}

TEST_F(DailyRunTest, TheDailySelectionShowsTheDaysBestTimeAndItsButtonsStartTheDailyRun) {
    FreshGame();
    // 754 seconds are 12 minutes and 34 seconds, the 12:34 expected in the heading.
    ASSERT_TRUE(DailyBest(DailyBest::DefaultPath()).Offer("2027-01-01", 754.0f));
    SceneManager::LoadScene("CSS");
    Engine::Get().Frame(1.0 / 60.0);
    Button* toggle = MenuJourney::FindButton("DailyRunButton");
    ASSERT_NE(toggle, nullptr);
    toggle->Click();
    Engine::Get().Frame(1.0 / 60.0);
    EXPECT_TRUE(DailyRun::armed());
    bool shown = false;
    for (const auto& o : Engine::Get().objects()) {
        // Text on inactive objects counts as absent, so a hidden heading cannot satisfy the check.
        const Text* t = o->activeInHierarchy() ? o->GetComponent<Text>() : nullptr;
        shown = shown || (t && t->text == "DAILY RUN  2027-01-01  best 12:34");
    }
    EXPECT_TRUE(shown) << "the heading names the day and its best";
    MenuJourney::FindButton("SelectButton")->Click();
    Engine::Get().Frame(1.0 / 60.0);
    EXPECT_EQ(MenuJourney::Screen(), "Gameplay");
    EXPECT_FALSE(DailyRun::armed());
    EXPECT_EQ(DailyRun::TakeStartedDate(), "2027-01-01") << "the run is the day's";
}

TEST_F(DailyRunTest, ADamagedLineOfTheDailyBestFileIsSkippedAndTheOthersKept) {
    std::string path = (folder_ / "daily.txt").string();
    std::ofstream(path) << "orvo-daily-best 1\n2027-01-01 300\nrubbish\n2027-01-02 nan\n2027-01-03 "
                           "120.5\n";
    DailyBest best(path);
    EXPECT_FLOAT_EQ(best.Best("2027-01-01").value_or(-1), 300.0f);
    EXPECT_FLOAT_EQ(best.Best("2027-01-03").value_or(-1), 120.5f);
    EXPECT_FALSE(best.Best("2027-01-02").has_value());
    // The same `best` object must notice the rewritten file, so an answer remembered from the
    // earlier reads would fail here.
    std::ofstream(path) << "orvo-daily-best 4\n2027-01-01 300\n";
    EXPECT_FALSE(best.Best("2027-01-01").has_value()) << "a newer format is not read";
    EXPECT_FALSE(best.Offer("2027-01-05", 10.0f)) << "nor written over";
}

}  // namespace
}  // namespace orvo::test
