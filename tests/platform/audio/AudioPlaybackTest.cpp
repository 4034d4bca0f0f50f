/*
 * Plays clips through AudioSource and reads what the device would get, with no real sound device.
 * Two clocks run independently: RunFrames moves game time on, and Pull takes frames from the mixer
 * as a device callback would. A test thus decides how far the sound has come compared with the
 * game.
 */
#include "platform/audio/AudioPlayback.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "support/EngineFixture.h"

namespace orvo {
namespace {

// The device side driven by hand: the test plays the sound device's callback.
class AudioPlaybackTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        AudioMixer::Reset();
        playback.Attach();
        // At the device's own rate of 1000, the 100 samples last 100 device frames, or 0.1 s. The
        // constant value of 0.5 makes levels easy to read: one voice peaks at 0.5, two at 1.0.
        clip.sampleRate = 1000;
        clip.samples.assign(100, 0.5f);
    }
    void TearDown() override {
        playback.Detach();
        AudioMixer::Reset();
        EngineTest::TearDown();
    }
    AudioSource& MakeSource(MixerGroup group = MixerGroup::SFX) {
        auto& source = CreateGameObject("Speaker").AddComponent<AudioSource>();
        // The source points at the fixture's clip, so a test may change the clip before it calls
        // Play.
        source.clip = &clip;
        source.output = group;
        return source;
    }
    // One device buffer of mono frames.
    std::vector<float> Pull(int frames) {
        std::vector<float> out(static_cast<size_t>(frames));
        playback.mixer().Mix(out.data(), frames, 1);
        return out;
    }
    static float Peak(const std::vector<float>& buffer) {
        float peak = 0.0f;
        for (float s : buffer) peak = std::max(peak, std::fabs(s));
        return peak;
    }

    AudioPlayback playback{1000};
    AudioClip clip;
};

TEST_F(AudioPlaybackTest, APlayedClipReachesTheDeviceAndEndsWithItsLength) {
    MakeSource().Play();
    std::vector<float> first = Pull(100);
    EXPECT_FLOAT_EQ(first[0], 0.5f);
    EXPECT_FLOAT_EQ(first[99], 0.5f);
    EXPECT_EQ(Peak(Pull(10)), 0.0f);
    EXPECT_EQ(playback.mixer().activeVoices(), 0);
}

TEST_F(AudioPlaybackTest, PlayingAgainRestartsTheSourceInsteadOfLayeringIt) {
    AudioSource& source = MakeSource();
    source.Play();
    Pull(50);
    source.Play();
    std::vector<float> buffer = Pull(80);
    EXPECT_FLOAT_EQ(Peak(buffer), 0.5f);  // not 1.0: one copy only
    // Without a restart only 50 frames would be left and frame 79 would be silent.
    EXPECT_FLOAT_EQ(buffer[79], 0.5f);    // and it started again from the beginning
    EXPECT_EQ(playback.mixer().activeVoices(), 1);
}

TEST_F(AudioPlaybackTest, StoppingOrDestroyingTheSourceSilencesIt) {
    AudioSource& a = MakeSource();
    a.loop = true;
    a.Play();
    Pull(10);
    a.Stop();
    EXPECT_EQ(Peak(Pull(10)), 0.0f);

    AudioSource& b = MakeSource();
    b.loop = true;
    b.Play();
    Destroy(b.gameObject());
    // Destroy is given a frame to take effect before the mixer is read.
    RunFrames(1);
    EXPECT_EQ(Peak(Pull(10)), 0.0f);
}

TEST_F(AudioPlaybackTest, MixerLevelsApplyToPlayingSoundsOfTheirGroup) {
    AudioSource& music = MakeSource(MixerGroup::Music);
    music.loop = true;
    music.Play();
    AudioSource& effect = MakeSource(MixerGroup::SFX);
    effect.loop = true;
    effect.Play();
    // Two voices of 0.5 add up.
    EXPECT_FLOAT_EQ(Peak(Pull(10)), 1.0f);

    AudioMixer::SetFloat("MusicVol", -80.0f);
    // The new level is set on the game side, so a frame is run before the next pull.
    RunFrames(1);
    Pull(10);  // the change ramps in over one buffer
    EXPECT_FLOAT_EQ(Peak(Pull(10)), 0.5f);

    AudioMixer::SetFloat("MasterVol", -20.0f);
    RunFrames(1);
    Pull(10);
    // The effect's 0.5 at -20 dB, a gain of 0.1, is 0.05.
    EXPECT_NEAR(Peak(Pull(10)), 0.05f, 1e-6f);
}

TEST_F(AudioPlaybackTest, ClipsAtAnotherRateAreResampledToTheDevice) {
    clip.sampleRate = 500;  // half the device rate: lasts twice as many device frames
    MakeSource().Play();
    std::vector<float> buffer = Pull(200);
    // Each device frame moves half a sample, so frame 197 reads at 98.5, between the last two
    // samples.
    EXPECT_FLOAT_EQ(buffer[197], 0.5f);
    EXPECT_EQ(Peak(Pull(10)), 0.0f);
}

TEST_F(AudioPlaybackTest, HeadlessStateIsTheSameWithADevice) {
    AudioSource& source = MakeSource();
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    // Nothing is pulled here: isPlaying follows game time, not the device.
    RunFrames(6, 0.02);  // 0.12 s: longer than the 0.1 s clip
    EXPECT_FALSE(source.isPlaying());
}

}  // namespace
}  // namespace orvo

namespace orvo {
namespace {

TEST_F(AudioPlaybackTest, ALostDeviceLeavesTheGameSilentAndSaysSoOnce) {
    AudioSource& source = MakeSource();
    source.Play();
    Pull(10);
    ASSERT_EQ(playback.mixer().activeVoices(), 1);
    // Emptied so that the line count below covers only the lost device.
    Debug::Clear();
    playback.DeviceLost("unplugged");
    playback.DeviceLost("unplugged");
    EXPECT_EQ(Debug::Lines().size(), 1u);
    EXPECT_TRUE(
        Debug::Contains("the sound device was lost (unplugged); the game goes on silently"));
    EXPECT_TRUE(playback.deviceLost());
    // Sources go on keeping their state; nothing is sent to the gone device any more.
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    Pull(10);
    // Only 20 of the clip's 100 frames were pulled, so the voice has not ended by itself. It is
    // still active because Stop was no longer passed on.
    EXPECT_EQ(playback.mixer().activeVoices(), 1) << "the stop went nowhere";
}

}  // namespace
}  // namespace orvo
