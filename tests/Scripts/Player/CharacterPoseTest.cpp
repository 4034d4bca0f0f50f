/*
 * Checks how motions tied to a driver pose the named parts of an animated model. A driver turns an
 * animator trigger or float parameter into a drive value, and that value scales each motion's
 * rotation and offset on top of the part's rest pose. The first two tests read the drive itself,
 * the last one the arm's resulting transform. Swings advance with frame time, so triggers are set
 * before the frames run.
 */
#include <gtest/gtest.h>

#include "Scripts/Player/CharacterPose.h"
#include "platform/core/Engine.h"
#include "support/EngineFixture.h"

namespace orvo::test {
namespace {

using Driver = CharacterPose::Driver;

// A model with an animator and two parts, "Arm" resting at (1, 0, 0) and "Head" at the origin.
class CharacterPoseTest : public EngineTest {
  protected:
    // The arm is moved before CharacterPose is added, so the rest pose is (1, 0, 0) and not the
    // origin. The 5.0f is the speed that counts as full: a move parameter of 5 drives 1.0.
    CharacterPose& Build(std::vector<CharacterPose::Motion> motions) {
        GameObject& model = CreateGameObject("Model");
        animator_ = &model.AddComponent<Animator>();
        arm_ = &CreateGameObject("Arm", &model.transform());
        arm_->transform().SetLocalPosition({1, 0, 0});
        CreateGameObject("Head", &model.transform());
        return model.AddComponent<CharacterPose>(std::move(motions), 5.0f);
    }
    static CharacterPose::Motion Motion(Driver d, Vector3 rotation, Vector3 offset = {},
                                        float seconds = 0.4f, const char* part = "Arm") {
        return {part, d, rotation, offset, seconds};
    }
    Animator* animator_ = nullptr;
    GameObject* arm_ = nullptr;
};

TEST_F(CharacterPoseTest, AnAttackTriggerSwingsThePartOutAndBackFasterWithAttackSpeed) {
    struct Case {
        Driver driver;
        const char* trigger;
        float attackSpeed;  // 0: never written
        float after;
        float drive;
    };
    // The drives follow a half sine over the swing, sin(pi * after * speed / 0.4). At speed 1, 0.1
    // s is a quarter of the swing and gives sin 45° = 0.7071; at speed 2 it is half the swing and
    // gives 1. A speed never written acts like 1.
    const Case cases[] = {
        {Driver::Melee, "Melee", 0, 0.2f, 1.0f},  // the height of a 0.4 s swing
        {Driver::Melee, "Melee", 1, 0.1f, 0.7071f},
        {Driver::Melee, "Melee", 1, 0.45f, 0.0f},  // over
        {Driver::Melee, "Melee", 2, 0.1f, 1.0f},   // twice as fast: height at 0.1 s
        {Driver::Melee, "Melee", 2, 0.25f, 0.0f},
        {Driver::Cast, "Cast", 1, 0.2f, 1.0f},
        {Driver::Cast, "Melee", 1, 0.2f, 0.0f},  // the other trigger moves nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.trigger << " " << c.attackSpeed << " " << c.after);
        // Resetting and rebuilding keeps a swing of one case out of the next, and Build points
        // animator_ at the new animator.
        Engine::Get().Reset();
        CharacterPose& pose = Build({Motion(c.driver, {90, 0, 0})});
        RunFrames(1);
        if (c.attackSpeed > 0) animator_->SetFloat("AttackSpeed", c.attackSpeed);
        animator_->SetTrigger(c.trigger);
        // Adding 0.5 rounds to the nearest frame count; a plain cast could turn a quotient just
        // under 9 into 8 frames.
        RunFrames(static_cast<int>(c.after / 0.05f + 0.5f), 0.05);
        EXPECT_NEAR(pose.Drive(Motion(c.driver, {})), c.drive, 1e-3f);
    }
}

TEST_F(CharacterPoseTest, MoveParametersLeanByTheShareOfFullSpeedUpToALimit) {
    struct Case {
        Driver driver;
        float moveX, moveZ, drive;
    };
    // The drive is the parameter divided by 5, so 3 gives 0.6, while 40 would give 8 and is cut to
    // 1.5. Each driver ignores the other axis.
    const Case cases[] = {
        {Driver::MoveZ, 0, 5, 1.0f}, {Driver::MoveZ, 0, -2.5f, -0.5f}, {Driver::MoveZ, 3, 0, 0.0f},
        {Driver::MoveX, 3, 0, 0.6f}, {Driver::MoveX, 40, 0, 1.5f},
    };
    // No motion is registered and no frame runs: Drive works from the animator's current values
    // alone.
    CharacterPose& pose = Build({});
    for (const Case& c : cases) {
        animator_->SetFloat("MoveX", c.moveX);
        animator_->SetFloat("MoveZ", c.moveZ);
        EXPECT_NEAR(pose.Drive(Motion(c.driver, {})), c.drive, 1e-5f) << c.moveX << " " << c.moveZ;
    }
}

TEST_F(CharacterPoseTest, MotionsOnOnePartAddUpOverItsRestPoseAndReturnToIt) {
    // The third motion names a part the model lacks, and the other two must still work beside it.
    Build({Motion(Driver::MoveZ, {10, 0, 0}, {0, 0, 0.2f}),
           Motion(Driver::Melee, {0, 40, 0}, {0, 0.5f, 0}, 0.4f),
           Motion(Driver::Cast, {0, 0, 30}, {}, 0.4f, "NoSuchPart")});
    animator_->SetFloat("MoveZ", 5);
    animator_->SetTrigger("Melee");
    RunFrames(4, 0.05);  // the height of the swing
    Transform& arm = arm_->transform();
    EXPECT_NEAR(arm.localPosition().y, 0.5f, 1e-3f);
    EXPECT_NEAR(arm.localPosition().z, 0.2f, 1e-3f);
    EXPECT_NEAR(arm.localPosition().x, 1.0f, 1e-5f) << "offsets start from the rest position";
    Vector3 euler = arm.localEulerAngles();
    EXPECT_NEAR(euler.x, 10.0f, 0.05f);
    EXPECT_NEAR(euler.y, 40.0f, 0.05f);

    animator_->SetFloat("MoveZ", 0);
    // Half a second outlasts the 0.2 s left of the swing, and with MoveZ at 0 neither motion
    // contributes any more.
    RunFrames(10, 0.05);
    EXPECT_NEAR((arm.localPosition() - Vector3(1, 0, 0)).magnitude(), 0.0f, 1e-5f);
    EXPECT_NEAR(Quaternion::Angle(arm.localRotation(), Quaternion::identity()), 0.0f, 0.01f);
}

}  // namespace
}  // namespace orvo::test
