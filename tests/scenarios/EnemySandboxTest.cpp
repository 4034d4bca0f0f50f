#include <gtest/gtest.h>

#include "Scripts/Enemies/Enemy.h"
#include "Scripts/SandboxControls.h"
#include "platform/core/Engine.h"
#include "support/SandboxFixture.h"

namespace orvo::test {
namespace {

int ActiveEnemies() {
    int n = 0;
    for (auto& o : Engine::Get().objects()) {
        if (o->activeInHierarchy() && !o->isPendingDestroy() && o->GetComponent<Enemy>()) ++n;
    }
    return n;
}

// F6 in the sandbox starts the game's spawn director around the player; F6 again stops it.
TEST_F(SandboxTest, F6StartsAndStopsWavesOfEnemiesAroundThePlayer) {
    StartSandbox(0);
    RunFrames(60, 1.0 / 60.0);
    EXPECT_EQ(ActiveEnemies(), 0);
    input().PressToolKey(5);
    RunFrames(1, 1.0 / 60.0);
    RunFrames(240, 1.0 / 60.0);  // a few waves of the first minute: one enemy each
    int arrived = ActiveEnemies();
    EXPECT_GE(arrived, 2);
    EXPECT_EQ(GameManager::instance()->EnemiesOnScreen, arrived);

    input().PressToolKey(5);
    RunFrames(1, 1.0 / 60.0);
    int before = GameManager::instance()->EnemiesOnScreen;
    RunFrames(240, 1.0 / 60.0);
    EXPECT_LE(GameManager::instance()->EnemiesOnScreen, before) << "no more waves";
    EXPECT_EQ(GameManager::instance()->EnemiesOnScreen, ActiveEnemies());
}

}  // namespace
}  // namespace orvo::test
