/*
 * Checks how enemy types gain and lose spawn weight, how one is drawn, and how waves, the boss,
 * vases and the fixed spawner place objects. Most spawner tests skip the scheduler: WaveAt sets
 * the loop clock and runs a single wave, and the pool's active objects are then counted. The last
 * tests run real frames to check the repeating calls themselves. Budget, clock, menu state and
 * player position are shared game state, which each test sets before its wave.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Scripts/Misc/EnemySpawnData.h"
#include "Scripts/Misc/EnemySpawner.h"
#include "Scripts/Misc/FixedEnemySpawner.h"
#include "platform/core/TemplateLibrary.h"
#include "support/EnemyFixture.h"

namespace orvo::test {
namespace {

TEST(EnemySpawnDataTest, WeightWaitsForItsIntroductionThenGrowsAndLaterShrinks) {
    // The times are in minutes but elapsed and total are in seconds, so an introduction of 2 means
    // 120 s. Growth over 60 s is 5 * 60 / 60 = 5, giving 15; shrinking at modifier 2 takes off 10,
    // giving 0; 30 s at modifier 1 takes off 2.5, giving 7.5. A phase-out of 0 stands for none, as
    // the row at 5000 s still grows.
    struct Case {
        const char* what;
        float introduce, phaseOut, modifier;
        float elapsed, total;
        float weightAfter;  // from 10, at 5 per minute
    };
    const Case cases[] = {
        {"before the introduction", 2, 0, 1, 60, 60, 10},
        {"at the introduction (strict)", 2, 0, 1, 60, 120, 10},
        {"just after it, the whole gap at the new rate", 2, 0, 1, 60, 120.5f, 15},
        {"growth has no end without a phase-out", 2, 0, 1, 60, 5000, 15},
        {"at the phase-out (strict): still growing", 2, 5, 2, 60, 300, 15},
        {"after the phase-out: shrinking at twice the rate", 2, 5, 2, 60, 301, 0},
        {"shrinking ignores the introduction", 9, 5, 1, 30, 400, 7.5f},
    };
    for (const Case& c : cases) {
        EnemySpawnData d;
        d.Weight = 10;
        d.WeightOverTimeInMinutes = 5;
        d.IntroduceTime = c.introduce;
        d.PhaseOutTime = c.phaseOut;
        d.PhaseOutModifier = c.modifier;
        d.ApplyNewWeight(c.elapsed, c.total);
        EXPECT_NEAR(d.Weight, c.weightAfter, 1e-4f) << c.what;
    }
    EnemySpawnData fresh;
    EXPECT_FLOAT_EQ(fresh.WeightOverTimeInMinutes, 5.0f);
    EXPECT_FLOAT_EQ(fresh.PhaseOutModifier, 1.0f);
    // Zero is the boundary: it may still spawn, and only a weight below it is excluded.
    fresh.Weight = -0.01f;
    EXPECT_FALSE(fresh.CanSpawn());
    fresh.Weight = 0.0f;
    EXPECT_TRUE(fresh.CanSpawn());
}

class EnemySpawnerTest : public EnemyTest {
  protected:
    void SetUp() override {
        EnemyTest::SetUp();
        walker_ = TemplateLibrary::Find("Walker");
        post_ = TemplateLibrary::Find("Post");
        MakeSpawner();
    }
    // Kept apart from SetUp because a test that reloads the loop needs a new spawner. The table
    // holds a single type, so counting that type counts the placements of a wave.
    void MakeSpawner() {
        spawner_ = &CreateGameObject("Spawner").AddComponent<EnemySpawner>();
        spawner_->EnemyTypes = {Entry(post_, 1)};
        spawner_->BossEnemy = TemplateLibrary::Find("Lord");
    }
    // Leaves the remaining fields at their defaults; a test that depends on the introduction time
    // sets it itself.
    static EnemySpawnData Entry(const Template* t, float weight) {
        EnemySpawnData d;
        d.EnemyObject = t;
        d.Weight = weight;
        return d;
    }
    // One wave at the given loop clock, called as the repeating call does.
    void WaveAt(float clock) {
        // A wave does nothing while the timer is stopped, so the flag is set before the direct
        // call.
        game().isTimerRunning = true;
        SetClock(clock);
        spawner_->SpawnRepeating();
    }
    int Posts() { return static_cast<int>(Active("Post").size()); }

    const Template* walker_ = nullptr;
    const Template* post_ = nullptr;
    EnemySpawner* spawner_ = nullptr;
};

TEST_F(EnemySpawnerTest, DrawSkipsNegativeWeightsAndFallsThroughToTheFirstEntry) {
    struct Case {
        const char* what;
        std::vector<EnemySpawnData> table;
        const Template* always;
    };
    const Template* lord = TemplateLibrary::Find("Lord");
    const Case cases[] = {
        {"A 10, B 0, C -1: always A",
         {Entry(walker_, 10), Entry(post_, 0), Entry(lord, -1)},
         walker_},
        {"only a negative entry: still drawn", {Entry(post_, -3)}, post_},
        {"nothing drawable: the first entry", {Entry(walker_, -1), Entry(post_, -2)}, walker_},
        {"all zero: the first entry", {Entry(post_, 0), Entry(walker_, 0)}, post_},
    };
    for (const Case& c : cases) {
        spawner_->EnemyTypes = c.table;
        // A single draw could be right by chance; 200 in a row would reveal an entry that is
        // chosen only sometimes.
        for (int i = 0; i < 200; ++i) ASSERT_EQ(spawner_->getAnEnemy(), c.always) << c.what;
    }
}

TEST_F(EnemySpawnerTest, DrawFollowsTheWeights) {
    spawner_->EnemyTypes = {Entry(walker_, 1), Entry(post_, 3)};
    int walkers = 0;
    const int draws = 8000;
    for (int i = 0; i < draws; ++i) walkers += spawner_->getAnEnemy() == walker_;
    // The expected share is 1 / (1 + 3) = 0.25. Over 8000 draws its standard deviation is about
    // 0.005, so the tolerance is roughly four of them.
    EXPECT_NEAR(static_cast<float>(walkers) / draws, 0.25f, 0.02f);
}

TEST_F(EnemySpawnerTest, AWavePlacesOneEnemyMorePerWholeMinuteOnTheRingSnappedToTheFloor) {
    struct Case {
        float clock;
        int placed;
    };
    // The number placed is one plus the whole minutes: 185 s holds three, which gives four. Each
    // case reloads first, so enemies of the previous one are not counted.
    for (Case c : {Case{0.0f, 1}, Case{59.9f, 1}, Case{60.0f, 2}, Case{185.0f, 4}}) {
        ReloadAtLoop(0);
        MakeSpawner();
        WaveAt(c.clock);
        std::vector<GameObject*> placed = Active("Post");
        ASSERT_EQ(static_cast<int>(placed.size()), c.placed) << "at " << c.clock;
        for (GameObject* o : placed) {
            Vector3 at = o->transform().position();
            // Only the horizontal distance counts for the ring; the height is checked on its own.
            EXPECT_NEAR(std::hypot(at.x, at.z), 14.5f, 0.05f);
            EXPECT_NEAR(at.y, 0.0f, 0.1f) << "on the surface";
        }
        EXPECT_FLOAT_EQ(spawner_->PreviousTime, c.clock);
    }
}

TEST_F(EnemySpawnerTest, BudgetAdmitsOneAttemptAtExactlyTheLimitThenSkipsTheRest) {
    game().MaxEnemiesOnScreen = 2;
    Spawn("Walker", {2, 0, 0});
    Spawn("Walker", {-2, 0, 0});
    ASSERT_EQ(game().EnemiesOnScreen, 2);
    // At 300 s a wave makes 1 + 5 attempts. The first finds 2 on screen against a limit of 2 and
    // is admitted; that makes 3, so the other five are skipped.
    WaveAt(300.0f);  // six attempts
    EXPECT_EQ(Posts(), 1);
    EXPECT_EQ(game().EnemiesOnScreen, 3);
    WaveAt(301.0f);
    EXPECT_EQ(Posts(), 1) << "over the budget nothing more comes";
}

TEST_F(EnemySpawnerTest, NoSurfaceWithinTwoUnitsOfTheRingMeansNoEnemyAndNoRetry) {
    // The ring around a player at x 60 runs from x 45.5 to 74.5; the floor ends at x 30.
    player().EntityObject->transform().SetPosition({60, 0, 0});
    // Repeated because the point on the ring varies; at clock 0 each wave makes a single attempt.
    for (int i = 0; i < 20; ++i) WaveAt(0.0f);
    EXPECT_EQ(Posts(), 0);
    EXPECT_EQ(game().EnemiesOnScreen, 0);
}

TEST_F(EnemySpawnerTest, BossComesOnceAtTwentyMinutesTenUnitsAwayEvenOffTheSurface) {
    // Twenty minutes are 1200 s, so this wave is just too early.
    WaveAt(1199.9f);
    EXPECT_TRUE(Active("Lord").empty());
    EXPECT_FALSE(spawner_->BossSpawned);
    player().EntityObject->transform().SetPosition({100, 0, 100});  // far beyond the floor
    WaveAt(1200.0f);
    std::vector<GameObject*> bosses = Active("Lord");
    ASSERT_EQ(bosses.size(), 1u);
    Vector3 at = bosses.front()->transform().position();
    EXPECT_NEAR(std::hypot(at.x - 100.0f, at.z - 100.0f), 10.0f, 1e-3f);
    EXPECT_FLOAT_EQ(at.y, 0.0f);
    EXPECT_TRUE(spawner_->BossSpawned);
    // Giving the boss back means that a copy is free again. Its absence at 1300 s is then due to
    // the flag and not to an empty pool.
    pool().PoolObject(*bosses.front());
    WaveAt(1300.0f);
    EXPECT_TRUE(Active("Lord").empty()) << "never a second boss in a loop";
}

TEST_F(EnemySpawnerTest, ABossWithNoFreeCopyIsTriedAgainNextWave) {
    // Taking the copy out beforehand makes the spawn fail. The flag must stay clear after that, or
    // the boss would be lost for the whole loop.
    GameObject* held = pool().PullObject("Lord");
    WaveAt(1250.0f);
    EXPECT_FALSE(spawner_->BossSpawned);
    pool().PoolObject(*held);
    WaveAt(1251.25f);
    EXPECT_TRUE(spawner_->BossSpawned);
    EXPECT_EQ(Active("Lord").size(), 1u);
}

TEST_F(EnemySpawnerTest, WavesWaitWhileTheClockStandsButVasesComeEveryFifteenSeconds) {
    spawner_->EnemyTypes = {Entry(post_, 10)};
    // With an introduction at 0 the weight would grow at clock 90 if a wave ran, so an unchanged
    // 10 proves that none did.
    spawner_->EnemyTypes.front().IntroduceTime = 0.0f;
    RunFrames(1);  // first frame: the repeating calls start
    ui().menuState = MenuState::UPGRADESELECT;
    SetClock(90.0f);
    RunFrames(155, 0.1);  // 15.5 s: twelve wave calls, one vase call
    EXPECT_EQ(Posts(), 0);
    EXPECT_FLOAT_EQ(spawner_->EnemyTypes.front().Weight, 10.0f) << "no weight change";
    EXPECT_FLOAT_EQ(spawner_->PreviousTime, 0.0f);
    EXPECT_EQ(Active("Vase").size(), 1u);
    // Now 30.5 s have passed in all, just beyond the second vase at 30 s.
    RunFrames(150, 0.1);
    EXPECT_EQ(Active("Vase").size(), 2u);
}

TEST_F(EnemySpawnerTest, RepeatingWavesRunEveryStartRateSecondsOfScaledTime) {
    ui().menuState = MenuState::GAMEPLAY;
    RunFrames(1, 0.05);  // Start: the first wave is due 1.25 s from now
    EXPECT_FLOAT_EQ(spawner_->rate, 1.25f);
    // 24 frames reach 1.2 s, just short of the first wave; two more reach 1.3 s, and a further 25
    // reach 2.55 s, past the second at 2.5 s.
    RunFrames(24, 0.05);
    EXPECT_EQ(Posts(), 0);
    RunFrames(2, 0.05);
    EXPECT_EQ(Posts(), 1);
    RunFrames(25, 0.05);
    EXPECT_EQ(Posts(), 2);
    EXPECT_GT(spawner_->PreviousTime, 2.0f) << "the wave records the loop clock";
}

TEST_F(EnemySpawnerTest, FixedSpawnerPlacesOneEveryRateSecondsWithoutAnyTest) {
    FixedEnemySpawner& fixed = CreateGameObject("Fixed").AddComponent<FixedEnemySpawner>();
    fixed.EnemyToSpawn = post_;
    fixed.Rate = 1.0f;
    game().MaxEnemiesOnScreen = 0;                                // no budget test
    player().EntityObject->transform().SetPosition({100, 0, 0});  // no floor there
    RunFrames(1, 0.05);
    // After the starting frame, 41 more cover 2.05 s, enough for the placements at 1 s and 2 s.
    RunFrames(41, 0.05);
    std::vector<GameObject*> placed = Active("Post");
    ASSERT_EQ(placed.size(), 2u);
    for (GameObject* o : placed) {
        Vector3 at = o->transform().position();
        // The radius here is 15, not the 14.5 of the waves.
        EXPECT_NEAR(std::hypot(at.x - 100.0f, at.z), 15.0f, 1e-3f);
    }
}

}  // namespace
}  // namespace orvo::test
