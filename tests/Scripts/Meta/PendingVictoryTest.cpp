#include <gtest/gtest.h>

#include "platform/core/SceneManager.h"
#include "support/MenuFixture.h"

namespace orvo::test {
namespace {

// The boss has just died in a run: the victory prompt is due 2.5 s of game time later.
class PendingVictoryTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        actions().SelectCharacterAndStart(0);
        RunFrames(2);
        game().BossKilled = true;
        RunFrames(1);
    }
    // Long enough for the pending prompt, even in the slow motion of the death state.
    static void WaitOutThePrompt() { RunFrames(120, 0.25); }
};

TEST_F(PendingVictoryTest, APlayerWhoDiesOnTheRunScreenStillSeesTheVictory) {
    ui().menuState = MenuState::DEAD;
    WaitOutThePrompt();
    EXPECT_EQ(ui().menuState, MenuState::VICTORY);
}

TEST_F(PendingVictoryTest, DoesNotSwitchTheResultsScreenToVictory) {
    ui().menuState = MenuState::DEAD;
    actions().GoToResults();
    WaitOutThePrompt();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Results");
    EXPECT_EQ(ui().menuState, MenuState::IDLE);
}

TEST_F(PendingVictoryTest, DoesNotSwitchTheTitleOrTheNextRunToVictory) {
    ui().menuState = MenuState::DEAD;
    actions().GoToTitle();
    RunFrames(2);
    EXPECT_EQ(ui().menuState, MenuState::IDLE);
    actions().SelectCharacterAndStart(1);
    WaitOutThePrompt();
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Gameplay");
    EXPECT_EQ(ui().menuState, MenuState::GAMEPLAY) << "the old boss does not end the new run";
}

}  // namespace
}  // namespace orvo::test
