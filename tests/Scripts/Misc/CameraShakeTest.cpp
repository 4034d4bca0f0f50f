/*
 * Covers the camera shake from its decay curve up to the player's option. The first tests drive a
 * shake by hand with Kick and Advance. The next ones put a following camera in a scene and change
 * the player's health directly, so the camera has to notice the loss by itself on the following
 * frame; they compare its real position with the path it would follow unshaken. The last ones
 * check the stored preference that switches the effect off and the label that shows it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Scripts/Misc/CameraFollowPlayer.h"
#include "Scripts/Misc/CameraShake.h"
#include "Scripts/Misc/ScreenShakeOption.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/GameFixture.h"

namespace orvo::test {
namespace {

CameraShake Shake(float amplitude, float duration, float frequency = 20.0f) {
    CameraShake s;
    s.tuning = {amplitude, duration, frequency};
    return s;
}

// Strength is the square of the share of time left. After 0.1 of 0.4 seconds, 0.75 is left and the
// strength is 0.5625. Past the end it stays at 0, where squaring a negative remainder would make
// it grow again.
TEST(CameraShakeDecay, StrengthFallsWithTheSquareOfTheTimeLeftAndEnds) {
    struct Case {
        float after, strength;
    } cases[] = {{0.0f, 1.0f},    {0.1f, 0.5625f}, {0.2f, 0.25f},
                 {0.3f, 0.0625f}, {0.4f, 0.0f},    {0.5f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        CameraShake s = Shake(0.2f, 0.4f);
        s.Kick();
        s.Advance(c.after);
        EXPECT_NEAR(s.Strength(), c.strength, 1e-5f);
        EXPECT_EQ(s.active(), c.strength > 0.0f);
    }
}

// Two shakes with the same tuning are stepped side by side, so any random or shared state would
// make their offsets differ. Thirty steps of 1/60 second use up the whole 0.5 seconds, after which
// the offset must be exactly zero.
TEST(CameraShakeDecay, TheOffsetStaysInTheViewPlaneWithinTheAmplitudeAndRepeatsExactly) {
    CameraShake a = Shake(0.2f, 0.5f);
    CameraShake b = Shake(0.2f, 0.5f);
    a.Kick();
    b.Kick();
    float largest = 0.0f;
    for (int i = 0; i < 30; ++i) {
        Vector3 offset = a.Offset(Vector3::right(), Vector3::up());
        EXPECT_EQ(offset, b.Offset(Vector3::right(), Vector3::up())) << "no random draw";
        EXPECT_EQ(offset.z, 0.0f) << "never toward or away from the view";
        largest = std::max(largest, offset.magnitude());
        a.Advance(1.0f / 60.0f);
        b.Advance(1.0f / 60.0f);
    }
    EXPECT_GT(largest, 0.05f) << "it does shake";
    // The offset has two components that can add up, so its length is allowed a fifth more than
    // the amplitude.
    EXPECT_LE(largest, 0.2f * 1.2f);
    EXPECT_EQ(a.Offset(Vector3::right(), Vector3::up()), Vector3::zero()) << "over after 0.5 s";
}

TEST(CameraShakeDecay, AKickRestartsAtFullStrengthAndANullTuningNeverShakes) {
    CameraShake s = Shake(0.2f, 0.4f);
    s.Kick();
    // Leaves a strength of only 0.0625, so the full strength after the second kick can only come
    // from a restart.
    s.Advance(0.3f);
    s.Kick();
    EXPECT_FLOAT_EQ(s.Strength(), 1.0f);
    // Either an amplitude or a duration of zero is enough to keep a kick from starting anything.
    for (CameraShake off : {Shake(0.0f, 0.4f), Shake(0.2f, 0.0f)}) {
        off.Kick();
        EXPECT_FALSE(off.active());
    }
}

// A camera following the player's body, which stands still at the origin with the camera 10
// units off; the player's entity starts at full health.
class CameraFollowShakeTest : public GameTest {
  protected:
    // The body and the health are in place before the camera exists, so its first frames already
    // see the player at full health. The two frames at the end let the camera settle before a test
    // begins.
    void SetUp() override {
        GameTest::SetUp();
        ui().menuState = MenuState::GAMEPLAY;
        body_ = &CreateGameObject("PlayerBody");
        playerData().PlayerObject = Ref<GameObject>(*body_);
        playerEntity().EntityObject = Ref<GameObject>(*body_);
        playerEntity().stats.MaxHP = playerEntity().stats.CurrentHP = 100.0f;
        camera_ = &CreateGameObject("Main Camera");
        camera_->transform().SetPosition({0, 8, -6});
        camera_->transform().SetEulerAngles({50, 0, 0});
        follow_ = &camera_->AddComponent<CameraFollowPlayer>();
        RunFrames(2, 1.0 / 60.0);
    }
    Vector3 CameraAt() const { return camera_->transform().position(); }
    void Hurt(float amount) { playerEntity().stats.CurrentHP -= amount; }

    GameObject* body_ = nullptr;
    GameObject* camera_ = nullptr;
    CameraFollowPlayer* follow_ = nullptr;
};

TEST_F(CameraFollowShakeTest, AHitShakesTheCameraBrieflyAroundTheFollowedPath) {
    // A moving player, so that the follow rule itself is at work while the camera shakes.
    std::vector<Vector3> path;
    // Walks the body along x, one step a frame, and returns the unshaken path. With a hit, the
    // health drops before the first frame, and the camera must be off the path in each of the
    // first ten frames.
    auto walk = [&](int frames, bool hitFirst) {
        std::vector<Vector3> followed;
        for (int i = 0; i < frames; ++i) {
            if (hitFirst && i == 0) Hurt(10.0f);
            body_->transform().SetPosition(body_->transform().position() + Vector3(0.05f, 0, 0));
            RunFrames(1, 1.0 / 60.0);
            followed.push_back(follow_->FollowedPosition());
            if (i < 10 && hitFirst) {
                EXPECT_GT(Vector3::Distance(CameraAt(), follow_->FollowedPosition()), 1e-3f)
                    << "shaken in frame " << i;
            }
        }
        return followed;
    };
    Vector3 start = CameraAt();
    Vector3 bodyStart = body_->transform().position();
    std::vector<Vector3> calm = walk(40, false);
    // Both walks must begin from the same camera and body positions, because the paths are
    // compared for exact equality afterwards.
    camera_->transform().SetPosition(start);
    body_->transform().SetPosition(bodyStart);
    std::vector<Vector3> shaken = walk(40, true);
    ASSERT_EQ(calm.size(), shaken.size());
    for (size_t i = 0; i < calm.size(); ++i) {
        EXPECT_EQ(calm[i], shaken[i]) << "the follow never carries the shake, frame " << i;
    }
    // Forty frames are about 0.67 seconds, long enough for the shake to have ended.
    EXPECT_FALSE(follow_->shake().active());
    EXPECT_EQ(CameraAt(), follow_->FollowedPosition()) << "back on the path once it is over";
}

TEST_F(CameraFollowShakeTest, OnlyALossOfHealthShakesAndTheOptionTurnsItOff) {
    struct Case {
        const char* what;
        bool enabled;
        float change;
        bool shakes;
    } cases[] = {
        {"a hit", true, -5.0f, true},
        {"healing", true, +5.0f, false},
        {"a hit with the option off", false, -5.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScreenShakeOption::SetEnabled(c.enabled);
        playerEntity().stats.CurrentHP = 50.0f;
        // Setting the health to 50 can itself be a loss, as in the first case where it falls from
        // 100. Half a second lets that shake, or one left by the case before, die out so that only
        // the change below counts.
        RunFrames(30, 1.0 / 60.0);
        playerEntity().stats.CurrentHP += c.change;
        RunFrames(1, 1.0 / 60.0);
        EXPECT_EQ(follow_->shake().active(), c.shakes);
        // An active shake must really move the camera, and an inactive one must leave it exactly
        // on the path.
        EXPECT_EQ(CameraAt() == follow_->FollowedPosition(), !c.shakes);
    }
}

TEST_F(CameraFollowShakeTest, TurningTheOptionOffMidShakeStopsItAtOnce) {
    ScreenShakeOption::SetEnabled(true);
    Hurt(10.0f);
    RunFrames(2, 1.0 / 60.0);
    // Without a shake under way here, the check after switching the option off would pass for no
    // reason.
    ASSERT_TRUE(follow_->shake().active());
    ScreenShakeOption::SetEnabled(false);
    RunFrames(1, 1.0 / 60.0);
    EXPECT_FALSE(follow_->shake().active());
    EXPECT_EQ(CameraAt(), follow_->FollowedPosition());
}

// The second camera first sees the player at 60 of 100 health. It has to take that as its starting
// point, since comparing with the maximum would look like a fresh hit.
TEST_F(CameraFollowShakeTest, ANewCameraDoesNotShakeForHealthLostBeforeIt) {
    Hurt(40.0f);
    GameObject& second = CreateGameObject("Second Camera");
    second.transform().SetPosition({0, 8, -6});
    CameraFollowPlayer& other = second.AddComponent<CameraFollowPlayer>();
    RunFrames(3, 1.0 / 60.0);
    EXPECT_FALSE(other.shake().active());
}

// The preference behind the "Screen Shake" toggle.
class ScreenShakeOptionTest : public GameTest {
  protected:
    // The label is attached before any frame runs or toggle is pressed, because both write to it.
    void SetUp() override {
        GameTest::SetUp();
        GameObject& button = CreateGameObject("ScreenShakeButton");
        option_ = &button.AddComponent<ScreenShakeOption>();
        option_->Label =
            Ref<Text>(CreateGameObject("Label", &button.transform()).AddComponent<Text>());
    }
    const std::string& label() { return option_->Label->text; }
    ScreenShakeOption* option_ = nullptr;
};

TEST_F(ScreenShakeOptionTest, IsOnByDefaultAndTheToggleFlipsTheStoredValueAndTheLabel) {
    RunFrames(1);
    EXPECT_TRUE(ScreenShakeOption::Enabled());
    EXPECT_EQ(label(), "Screen Shake: ON");
    // Counted before the toggle, so the check is for one more click and not for a total.
    int clicks = PlaysOf(7);
    option_->ToggleScreenShake();
    // The fallback of -1 tells a stored 0 apart from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("ScreenShake", -1), 0);
    EXPECT_EQ(label(), "Screen Shake: OFF");
    EXPECT_EQ(PlaysOf(7), clicks + 1) << "the menu click";
    option_->ToggleScreenShake();
    EXPECT_EQ(PlayerPrefs::GetInt("ScreenShake", -1), 1);
    EXPECT_EQ(label(), "Screen Shake: ON");
}

TEST_F(ScreenShakeOptionTest, TheChoiceSurvivesARestartUnderItsOwnKeyOnly) {
    option_->ToggleScreenShake();
    settingsManager().SaveSettings();
    ASSERT_TRUE(PlayerPrefs::Save());
    // Reads the preferences back from storage, so the value checked next is the saved one and not
    // what was still in memory.
    PlayerPrefs::Reload();
    EXPECT_FALSE(ScreenShakeOption::Enabled());
    // The settings service knows nothing of it: storing its own keys leaves this one alone.
    settingsManager().LoadSettings();
    settingsManager().SaveSettings();
    EXPECT_EQ(PlayerPrefs::GetInt("ScreenShake", -1), 0);
}

// Only a stored integer 0 means off. A value of another type counts as on, even the float 0.0.
TEST_F(ScreenShakeOptionTest, AHandEditedValueReadsAsOnUnlessItIsZero) {
    struct Case {
        const char* what;
        void (*store)();
        bool on;
    } cases[] = {
        {"0", [] { PlayerPrefs::SetInt("ScreenShake", 0); }, false},
        {"5", [] { PlayerPrefs::SetInt("ScreenShake", 5); }, true},
        {"-1", [] { PlayerPrefs::SetInt("ScreenShake", -1); }, true},
        {"a text", [] { PlayerPrefs::SetString("ScreenShake", "off"); }, true},
        {"a float", [] { PlayerPrefs::SetFloat("ScreenShake", 0.0f); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the previous case's value and type, so each case starts from a missing key.
        PlayerPrefs::DeleteKey("ScreenShake");
        c.store();
        EXPECT_EQ(ScreenShakeOption::Enabled(), c.on);
    }
}

}  // namespace
}  // namespace orvo::test
