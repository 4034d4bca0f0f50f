/*
 * Covers the game service's run state: the damage window, the clock, loops and new starts, the
 * enemy limit, the boss slot and the delayed victory prompt. The tests set public counters, run
 * frames and read the results, since most of the work happens in the service's per-frame step. The
 * menu state matters throughout, because it sets the time scale that the clock and the prompt's
 * delay run on.
 */
#include <gtest/gtest.h>

#include "Scripts/Enemies/Boss.h"
#include "platform/core/Time.h"
#include "support/GameFixture.h"

namespace orvo::test {
namespace {

class GameManagerTest : public GameTest {
  protected:
    // One frame of `seconds` scaled time at full speed (the time scale is re-set by the menu
    // state machine at every frame, so it is chosen here just before the frame).
    void FrameOf(float seconds) {
        // The frame is fixed at 1/3 s of real time and the scale makes up the rest: for 1.3 s the
        // scale is 3.9, and 3.9 / 3 = 1.3.
        Time::SetTimeScale(seconds / (1.0f / 3.0f));
        RunFrames(1, 1.0 / 3.0);
    }
};

TEST_F(GameManagerTest, LongFrameClosesTheWindowAndTheNextStartsAtZero) {
    FrameOf(1.3f);  // settle: the first window closes here
    game().DamageDealt = 40;
    game().HitsDealt = 4;
    // Longer than the one-second window, so it closes within this frame: the 40 points become DPS
    // and both counters return to zero.
    FrameOf(1.3f);
    EXPECT_EQ(game().DPS, 40);
    EXPECT_EQ(game().HighestDamage, 40);
    EXPECT_EQ(game().DamageDealt, 0);
    EXPECT_EQ(game().HitsDealt, 0);

    // Three frames of 0.3 s make 0.9 s and keep the window open; the next 0.1 s closes it. Had the
    // earlier 0.3 s of overshoot been carried, the third frame would have reached 1.2 s and closed
    // it too early.
    game().DamageDealt = 10;
    FrameOf(0.3f);
    FrameOf(0.3f);
    FrameOf(0.3f);
    EXPECT_EQ(game().DPS, 40) << "0.9 s into the new window: an overshoot of 0.3 s was carried";
    FrameOf(0.1f);
    EXPECT_EQ(game().DPS, 10);
    EXPECT_EQ(game().HighestDamage, 40) << "a weaker window keeps the best value";

    FrameOf(1.0f);  // a window without hits
    EXPECT_EQ(game().DPS, 0);
    EXPECT_EQ(game().HighestDamage, 40);
}

TEST_F(GameManagerTest, ClockRunsOnlyWhilePlayingAndStandsStillWhenPaused) {
    ui().menuState = MenuState::GAMEPLAY;
    RunFrames(2);  // the first frame switches the clock on
    float running = game().currentTime;
    EXPECT_GT(running, 0.0f);
    ui().menuState = MenuState::PAUSE;
    RunFrames(1);  // applies the pause: time scale 0 from the next frame
    // Read after the frame that applies the pause, because that frame may still advance the clock.
    float paused = game().currentTime;
    int dps = game().DPS;
    RunFrames(100);
    EXPECT_EQ(game().currentTime, paused);
    EXPECT_EQ(game().DPS, dps);
}

TEST_F(GameManagerTest, LoopCarriesTheClockIntoPreviousTime) {
    game().currentTime = 600.0f;
    game().Loop();
    EXPECT_EQ(game().previousTime, 600.0f);
    EXPECT_EQ(game().currentTime, 0.0f);
    EXPECT_EQ(game().Loops, 1);
    EXPECT_FALSE(game().isTimerRunning);
    EXPECT_EQ(ui().menuState, MenuState::GAMEPLAY);
    RunFrames(2);
    EXPECT_GT(game().TotalTime(), 600.0f);
    // Two frames of 0.02 s add at most 0.04 s to the carried 600 s, so the upper bound would catch
    // a time counted twice.
    EXPECT_LT(game().TotalTime(), 600.1f);
}

TEST_F(GameManagerTest, StartGameClearsTheRunAndCountsEveryStart) {
    // Every field gets a value other than its starting one, so that a reset which skips it shows
    // up.
    game().HighestDamage = 99;
    game().EnemiesSlain = 12;
    game().previousTime = 50.0f;
    game().Loops = 3;
    game().BossKilled = true;
    game().DamageDealt = 5;
    game().StartGame();
    // The second start follows without a frame between, and still counts as a run of its own.
    game().StartGame();
    EXPECT_EQ(files().CurrentFile->NumberOfRuns, 2);
    EXPECT_EQ(game().HighestDamage, 0);
    EXPECT_EQ(game().EnemiesSlain, 0);
    EXPECT_EQ(game().previousTime, 0.0f);
    EXPECT_EQ(game().Loops, 0);
    EXPECT_FALSE(game().BossKilled);
    EXPECT_EQ(game().DamageDealt, 5) << "the window is not touched by a start";
    EXPECT_EQ(ui().menuState, MenuState::GAMEPLAY);
    EXPECT_TRUE(audio().MusicTracks[1]->isPlaying());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "");  // the load waits for the next frame
    RunFrames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Gameplay");
}

TEST_F(GameManagerTest, EnemyBudgetAdmitsASpawnAtExactlyTheLimit) {
    struct Case {
        int live;
        bool affordable;
    };
    // The limit is 500 live enemies and is inclusive: a spawn is still affordable at 500 and
    // refused at 501.
    for (Case c : {Case{0, true}, Case{499, true}, Case{500, true}, Case{501, false}}) {
        game().EnemiesOnScreen = c.live;
        EXPECT_EQ(game().CanAffordEnemies(), c.affordable) << c.live;
    }
}

// Brings the game to the moment just after the boss died: the effect is pooled, the player stands
// at (3, 0, 4) and one frame has started the delay. The effect must be added before LoadGameplay,
// which builds the pool, and the player is created after the load so that it belongs to the new
// scene.
class VictoryTest : public GameManagerTest {
  protected:
    void SetUp() override {
        GameManagerTest::SetUp();
        Template effect;
        effect.name = "BossKilledEffect";
        AddPooled(effect, 1);
        LoadGameplay();
        GameObject& player = CreateGameObject("Player");
        player.transform().SetPosition({3, 0, 4});
        playerData().PlayerObject = Ref<GameObject>(player);
        ui().menuState = MenuState::GAMEPLAY;
        game().BossKilled = true;
        RunFrames(1);  // the step sees the boss's death
    }
};

TEST_F(VictoryTest, PromptFollowsTwoAndAHalfSecondsLaterAtTheEffect) {
    // One instance was pooled, so none waiting means that the effect has been pulled.
    EXPECT_EQ(pool().WaitingCount("BossKilledEffect"), 0);
    GameObject* effect = nullptr;
    for (auto& o : Engine::Get().objects()) {
        if (o->name == "BossKilledEffect" && o->activeSelf()) effect = o.get();
    }
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform().position(), Vector3(3, 0, 4));
    RunFrames(120);  // 2.4 s
    EXPECT_EQ(ui().menuState, MenuState::GAMEPLAY);
    // 126 frames of 0.02 s make 2.52 s, just past the delay of 2.5 s.
    RunFrames(6);
    EXPECT_EQ(ui().menuState, MenuState::VICTORY);
}

TEST_F(VictoryTest, PauseDelaysThePromptAndDeathDoesNotCancelIt) {
    // The delay runs on scaled time: 1 s here, nothing during the pause and 1.4 s in slow motion
    // make 2.4 s. The final 120 frames add 0.24 s, which passes 2.5 s.
    RunFrames(50);  // 1 s of the 2.5 s
    ui().menuState = MenuState::PAUSE;
    RunFrames(500);  // 10 s of pause
    EXPECT_EQ(ui().menuState, MenuState::PAUSE);
    ui().menuState = MenuState::DEAD;  // slow motion: 0.1 of real time
    RunFrames(700);                    // 14 s real = 1.4 s scaled
    EXPECT_EQ(ui().menuState, MenuState::DEAD);
    RunFrames(120);
    EXPECT_EQ(ui().menuState, MenuState::VICTORY);
}

// The prompt itself switches any state to VICTORY, whatever screen is loaded.
TEST_F(GameManagerTest, TheVictoryPromptSwitchesAnyStateToVictory) {
    for (MenuState state : {MenuState::IDLE, MenuState::GAMEPLAY, MenuState::PAUSE, MenuState::DEAD,
                            MenuState::UPGRADESELECT}) {
        ui().menuState = state;
        game().VictoryPrompt();
        EXPECT_EQ(ui().menuState, MenuState::VICTORY) << static_cast<int>(state);
    }
}

TEST_F(GameManagerTest, DeactivatedBossClearsTheSlotWhoeverWasRegistered) {
    GameObject& first = CreateGameObject("BossA");
    first.AddComponent<Entity>();
    first.AddComponent<Boss>();
    GameObject& second = CreateGameObject("BossB");
    Entity& secondEntity = second.AddComponent<Entity>();
    second.AddComponent<Boss>();
    // The boss added last takes the slot, yet switching off the first one empties it.
    EXPECT_EQ(game().BossEntity.get(), &secondEntity);
    first.SetActive(false);
    EXPECT_FALSE(game().BossEntity);
}

}  // namespace
}  // namespace orvo::test
