/*
 * Checks how long a pooled object stays active after each pull, whether the upgrade menu pauses
 * its countdown, and what becomes of an object outside the pool. Pool registers a one-copy
 * template, LoadGameplay follows before the first pull, and RunFrames then supplies the time that
 * the countdown uses up.
 */
#include <gtest/gtest.h>

#include "Scripts/Misc/DestroyAfterSeconds.h"
#include "support/GameFixture.h"

namespace orvo::test {
namespace {

class DestroyAfterSecondsTest : public GameTest {
  protected:
    void Pool(const char* name, float seconds, bool continueInMenu) {
        Template t;
        t.name = name;
        t.build = [seconds, continueInMenu](GameObject& o) {
            o.AddComponent<DestroyAfterSeconds>(seconds, continueInMenu);
        };
        AddPooled(std::move(t), 1);
    }
};

TEST_F(DestroyAfterSecondsTest, ReturnsItsObjectAFixedTimeAfterEachActivation) {
    Pool("Effect", 0.5f, true);
    LoadGameplay();
    // The single copy serves both passes, so a timer not restarted on activation would fail the
    // second one. Four frames reach 0.4 s, short of 0.5 s; two more reach 0.6 s.
    for (int use = 0; use < 2; ++use) {
        GameObject* o = pool().PullObject("Effect");
        ASSERT_NE(o, nullptr) << "use " << use;
        RunFrames(4, 0.1);
        EXPECT_TRUE(o->activeSelf());
        RunFrames(2, 0.1);
        EXPECT_FALSE(o->activeSelf());
        EXPECT_EQ(pool().WaitingCount("Effect"), 1);
    }
}

TEST_F(DestroyAfterSecondsTest, UpgradeSelectionHoldsTheCountdownUnlessItContinuesInMenu) {
    Pool("Held", 0.3f, false);
    Pool("Continues", 0.3f, true);
    LoadGameplay();
    GameObject* held = pool().PullObject("Held");
    GameObject* continues = pool().PullObject("Continues");
    ui().menuState = MenuState::UPGRADESELECT;
    // These 0.5 s exceed both lifetimes of 0.3 s, so only a paused countdown can keep an object
    // active.
    RunFrames(5, 0.1);
    EXPECT_TRUE(held->activeSelf());
    EXPECT_FALSE(continues->activeSelf());
    ui().menuState = MenuState::GAMEPLAY;
    RunFrames(4, 0.1);
    EXPECT_FALSE(held->activeSelf()) << "resumed after the choice";
}

TEST_F(DestroyAfterSecondsTest, ANonPositiveLifetimeReturnsOnTheFirstTickEvenWhenHeld) {
    Pool("Flash", 0.0f, false);
    LoadGameplay();
    GameObject* o = pool().PullObject("Flash");
    ui().menuState = MenuState::UPGRADESELECT;
    RunFrames(1);
    EXPECT_FALSE(o->activeSelf());
}

TEST_F(DestroyAfterSecondsTest, AnObjectThatIsNotPooledIsDestroyed) {
    GameObject& loose = CreateGameObject("Loose");
    loose.AddComponent<DestroyAfterSeconds>(0.1f);
    Ref<GameObject> ref(loose);
    RunFrames(3, 0.1);
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace orvo::test
