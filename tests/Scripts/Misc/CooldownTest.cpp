/*
 * Checks a countdown timer that is set to a length and ticked once a frame. The timer never goes
 * below zero, and it runs on scaled frame time, so it stops with the game.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Scripts/Misc/Cooldown.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace orvo::test {
namespace {

// Ticks a cooldown once per frame tick, as its holders do.
struct CooldownHolder : Component {
    Cooldown cooldown;
    void Update() override { cooldown.Tick(); }
};

using CooldownTest = EngineTest;

// A NaN compares false with every number, so a plain test for values below zero would let it
// through, and the timer might then never count as finished.
TEST_F(CooldownTest, SetNeverLeavesANegativeOrNaNTimer) {
    struct Case {
        float time, left;
        bool up;
    };
    const Case cases[] = {{-2.0f, 0.0f, true},
                          {0.0f, 0.0f, true},
                          {std::numeric_limits<float>::quiet_NaN(), 0.0f, true},
                          {0.5f, 0.5f, false}};
    for (Case c : cases) {
        Cooldown cd;
        cd.Set(c.time);
        EXPECT_FLOAT_EQ(cd.TimeLeft(), c.left) << "Set(" << c.time << ")";
        EXPECT_EQ(cd.Up(), c.up);
    }
}

TEST_F(CooldownTest, TickRunsDownInFrameTimeAndStopsAtZero) {
    CooldownHolder& holder = CreateGameObject("Holder").AddComponent<CooldownHolder>();
    holder.cooldown.Set(0.05f);
    // Two frames take 0.04 off 0.05. The third would overshoot, so the exact zero afterwards shows
    // the clamp.
    RunFrames(2, 0.02);
    EXPECT_NEAR(holder.cooldown.TimeLeft(), 0.01f, 1e-6f);
    EXPECT_FALSE(holder.cooldown.Up());
    RunFrames(1, 0.02);
    EXPECT_EQ(holder.cooldown.TimeLeft(), 0.0f) << "0.01 - 0.02 is clamped to 0";
    EXPECT_TRUE(holder.cooldown.Up());
}

TEST_F(CooldownTest, StandsStillWhileTimeIsStopped) {
    CooldownHolder& holder = CreateGameObject("Holder").AddComponent<CooldownHolder>();
    holder.cooldown.Set(1.0f);
    // With the time scale at 0 the holder's updates have no time to subtract.
    Time::SetTimeScale(0.0f);
    RunFrames(10, 0.02);
    EXPECT_FLOAT_EQ(holder.cooldown.TimeLeft(), 1.0f);
}

}  // namespace
}  // namespace orvo::test
