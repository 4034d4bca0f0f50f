/*
 * Covers the mixer's conversion from decibels to gain, the way a group's level combines with the
 * master level, and the refusal of bad parameters. The mixer's state is static, so the fixture
 * resets it before and after each test.
 */
#include "platform/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orvo {
namespace {

class AudioMixerTest : public ::testing::Test {
  protected:
    void SetUp() override { AudioMixer::Reset(); }
    void TearDown() override { AudioMixer::Reset(); }
};

TEST_F(AudioMixerTest, DecibelsMapToAmplitudeWithMinusEightyAsSilence) {
    struct Case {
        float decibels;
        float gain;
    };
    // The gain is 10^(dB / 20), so -20 gives 0.1. At -80 the formula would still give 0.0001, but
    // the result is cut to 0; -79.9 stays on the curve. NaN counts as silence.
    const Case cases[] = {
        {0.0f, 1.0f},          {-20.0f, 0.1f},
        {-10.0f, 0.31622777f}, {-6.0206f, 0.5f},
        {-79.9f, 1.0116e-4f},  {-80.0f, 0.0f},
        {-120.0f, 0.0f},       {std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(AudioMixer::DecibelsToGain(c.decibels), c.gain, 1e-5f) << c.decibels;
    }
}

TEST_F(AudioMixerTest, GroupsPlayAtTheirLevelTimesTheMasterLevel) {
    ASSERT_TRUE(AudioMixer::SetFloat("MasterVol", -10.0f));  // a volume of 0.5
    ASSERT_TRUE(AudioMixer::SetFloat("MusicVol", -80.0f));   // a volume of 0: muted
    ASSERT_TRUE(AudioMixer::SetFloat("SFXVol", 0.0f));
    EXPECT_NEAR(AudioMixer::GroupGain(MixerGroup::Master), 0.31622777f, 1e-6f);
    EXPECT_EQ(AudioMixer::GroupGain(MixerGroup::Music), 0.0f);
    // The group's own gain of 1 at 0 dB times the master's 0.316.
    EXPECT_NEAR(AudioMixer::GroupGain(MixerGroup::SFX), 0.31622777f, 1e-6f);

    AudioMixer::SetFloat("MasterVol", -80.0f);
    EXPECT_EQ(AudioMixer::GroupGain(MixerGroup::SFX), 0.0f);
}

TEST_F(AudioMixerTest, UnknownParametersAndNaNAreRefusedWithoutChange) {
    AudioMixer::SetFloat("SFXVol", -3.0f);
    // Names are case-sensitive.
    EXPECT_FALSE(AudioMixer::SetFloat("sfxvol", -40.0f));
    EXPECT_FALSE(AudioMixer::SetFloat("SFXVol", std::numeric_limits<float>::quiet_NaN()));
    float level = 0.0f;
    ASSERT_TRUE(AudioMixer::GetFloat("SFXVol", level));
    // Still -3: neither refused call touched the stored level.
    EXPECT_EQ(level, -3.0f);
    EXPECT_FALSE(AudioMixer::GetFloat("Volume", level));
}

}  // namespace
}  // namespace orvo
