/*
 * Checks that animator parameters are kept by name, that names never set read as zero or unset,
 * and that triggers are counted and timed from their last firing.
 */
#include "platform/animation/Animator.h"

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace orvo {
namespace {

class AnimatorTest : public test::EngineTest {};

TEST_F(AnimatorTest, ParametersReadBackByNameAndUnknownOnesReadAsZero) {
    auto& anim = CreateGameObject("Model").AddComponent<Animator>();
    anim.SetFloat("MoveSpeed", 1.5f);
    anim.SetFloat("MoveX", -0.25f);
    anim.SetInteger("MenuIndex", 3);
    EXPECT_EQ(anim.GetFloat("MoveSpeed"), 1.5f);
    EXPECT_EQ(anim.GetFloat("MoveX"), -0.25f);
    EXPECT_EQ(anim.GetInteger("MenuIndex"), 3);
    EXPECT_EQ(anim.GetFloat("MoveZ"), 0.0f);
    EXPECT_EQ(anim.GetInteger("Missing"), 0);
    EXPECT_FALSE(anim.IsTriggerSet("Melee"));
}

TEST_F(AnimatorTest, TriggersCountAndAgeInScaledTime) {
    auto& anim = CreateGameObject("Model").AddComponent<Animator>();
    // A trigger that has not fired reports a very long time, not zero, which would look as if it
    // had just fired.
    EXPECT_GT(anim.SecondsSinceTrigger("Cast"), 1000.0);
    RunFrames(1, 0.1);
    anim.SetTrigger("Cast");
    // Two firings in the same frame count as two.
    anim.SetTrigger("Cast");
    EXPECT_EQ(anim.TriggerCount("Cast"), 2);
    EXPECT_TRUE(anim.IsTriggerSet("Cast"));
    RunFrames(2, 0.1);
    // Two frames of 0.1 s have passed since the firing.
    EXPECT_NEAR(anim.SecondsSinceTrigger("Cast"), 0.2, 1e-6);
    EXPECT_EQ(anim.FramesSinceTrigger("Cast"), 2);
    anim.ResetTrigger("Cast");
    EXPECT_FALSE(anim.IsTriggerSet("Cast"));
}

}  // namespace
}  // namespace orvo
