/*
 * Drives the UI service by setting its menu state or calling its methods, then reads back panels,
 * texts, the run clock and the time scale. Effects that follow from a state appear only after a
 * frame has run; pausing, the timer text and queued upgrades are checked straight after the call.
 * Input comes from the shared game object, whose time, loop and damage fields the tests fill in
 * directly.
 */
#include <gtest/gtest.h>

#include "Scripts/Enemies/Boss.h"
#include "Scripts/UI/UpgradeButton.h"
#include "platform/core/Time.h"
#include "support/GameFixture.h"

namespace orvo::test {
namespace {

using UIManagerTest = GameTest;

TEST_F(UIManagerTest, EachStateSetsItsPanelsClockAndTimeScale) {
    // The clock column serves two checks, since the run timer and the gameplay panel are both on
    // only during GAMEPLAY.
    struct Case {
        MenuState state;
        bool gameOver, pause, options, victory, clock;
        float timeScale;
    };
    const Case cases[] = {
        {MenuState::IDLE, false, false, false, false, false, 1.0f},
        {MenuState::GAMEPLAY, false, false, false, false, true, 1.0f},
        {MenuState::UPGRADESELECT, false, false, false, false, false, 1.0f},
        {MenuState::DEAD, true, false, false, false, false, 0.1f},
        {MenuState::PAUSE, false, true, false, false, false, 0.0f},
        {MenuState::OPTIONS, false, false, true, false, false, 0.0f},
        {MenuState::VICTORY, false, false, false, true, false, 0.1f},
    };
    // The states follow each other on one service, so each row also checks that the panel of the
    // row before was closed. VICTORY comes after a time scale of 0, so the UI must keep updating
    // while time stands still.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        ui().menuState = c.state;
        RunFrames(1);
        EXPECT_EQ(ui().GameOverPanel->activeSelf(), c.gameOver);
        EXPECT_EQ(ui().PauseMenuPanel->activeSelf(), c.pause);
        EXPECT_EQ(ui().OptionsPanel->activeSelf(), c.options);
        EXPECT_EQ(ui().VictoryPanel->activeSelf(), c.victory);
        EXPECT_EQ(game().isTimerRunning, c.clock);
        EXPECT_EQ(ui().GameplayPanel->activeSelf(), c.clock);
        EXPECT_FLOAT_EQ(Time::timeScale(), c.timeScale);
    }
}

TEST_F(UIManagerTest, TimerShowsUncappedMinutesAndSeconds) {
    struct Case {
        float current, previous;
        const char* shown;
    };
    // The shown time is the sum of both fields with the fraction cut off: 25 + 35.5 = 60.5 gives
    // 01:00. Minutes do not roll over into hours, so 3725 seconds are 62:05.
    const Case cases[] = {{59.9f, 0, "00:59"},
                          {60.0f, 0, "01:00"},
                          {3725.0f, 0, "62:05"},
                          {6000.0f, 0, "100:00"},
                          {25.0f, 35.5f, "01:00"}};
    for (const Case& c : cases) {
        game().currentTime = c.current;
        game().previousTime = c.previous;
        ui().UpdateTimerText();
        EXPECT_EQ(ui().timerText->text, c.shown) << c.current;
    }
}

TEST_F(UIManagerTest, PauseAndUnpauseOnlyToggleBetweenPlayAndPause) {
    const MenuState all[] = {MenuState::IDLE,   MenuState::GAMEPLAY, MenuState::UPGRADESELECT,
                             MenuState::DEAD,   MenuState::PAUSE,    MenuState::OPTIONS,
                             MenuState::VICTORY};
    for (MenuState from : all) {
        ui().menuState = from;
        ui().PauseGame();
        EXPECT_EQ(ui().menuState, from == MenuState::GAMEPLAY ? MenuState::PAUSE : from);
        // Set again because PauseGame may just have changed it; UnpauseGame has to be tried from
        // the same state.
        ui().menuState = from;
        ui().UnpauseGame();
        EXPECT_EQ(ui().menuState, from == MenuState::PAUSE ? MenuState::GAMEPLAY : from);
    }
}

TEST_F(UIManagerTest, GameplayTextsAndBossBarFollowTheRun) {
    ui().menuState = MenuState::GAMEPLAY;
    game().Loops = 0;
    game().DPS = 37;
    RunFrames(1);
    EXPECT_EQ(ui().loopText->text, "");
    EXPECT_EQ(ui().dpsText->text, "DPS: 37");
    EXPECT_FALSE(ui().BossPanel->activeSelf());

    GameObject& bossObject = CreateGameObject("Boss");
    Entity& boss = bossObject.AddComponent<Entity>();
    bossObject.AddComponent<Boss>();
    boss.stats.MaxHP = 200.0f;
    boss.stats.CurrentHP = 50.0f;
    game().Loops = 2;
    RunFrames(1);
    EXPECT_EQ(ui().loopText->text, "LOOPS: 2");
    EXPECT_TRUE(ui().BossPanel->activeSelf());
    // The bar's horizontal scale is the share of health left, 50 / 200 = 0.25.
    EXPECT_FLOAT_EQ(ui().BossHealthBar->transform().localScale().x, 0.25f);
    boss.stats.CurrentHP = 0.0f;
    RunFrames(1);
    EXPECT_FLOAT_EQ(ui().BossHealthBar->transform().localScale().x, 0.0f);

    // Outside play nothing of the gameplay panel is updated.
    ui().menuState = MenuState::PAUSE;
    // With these values a running update would show 99 and a bar of 100 / 200 = 0.5; the old text
    // and the empty bar must remain.
    game().DPS = 99;
    boss.stats.CurrentHP = 100.0f;
    RunFrames(1);
    EXPECT_EQ(ui().dpsText->text, "DPS: 37");
    EXPECT_FLOAT_EQ(ui().BossHealthBar->transform().localScale().x, 0.0f);
}

TEST_F(UIManagerTest, QueueUpgradesFillsTheButtonsInOrderAndSelects) {
    GameObject& menu = CreateGameObject("Menu");
    // Made-up addresses that only serve to tell the offers apart. They must not be dereferenced,
    // so the test compares pointers and runs no frame after queuing.
    const Upgrade* offers[3] = {reinterpret_cast<const Upgrade*>(0x10),
                                reinterpret_cast<const Upgrade*>(0x20),
                                reinterpret_cast<const Upgrade*>(0x30)};
    for (int i = 0; i < 3; ++i) {
        // The buttons must exist before QueueUpgrades is called, as it hands each offer to the
        // button in the same position.
        ui().UpgradeButtons[i] = Ref<UpgradeButton>(
            CreateGameObject("Button", &menu.transform()).AddComponent<UpgradeButton>());
    }
    ui().menuState = MenuState::GAMEPLAY;
    ui().QueueUpgrades(offers[0], offers[1], offers[2]);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ui().UpgradeButtons[i]->AssignedUpgrade, offers[i]);
    EXPECT_EQ(ui().menuState, MenuState::UPGRADESELECT);
}

}  // namespace
}  // namespace orvo::test
