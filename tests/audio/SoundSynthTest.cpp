/*
 * Renders short clips from SynthParameters and measures the samples themselves: length, peak,
 * pitch and finiteness. Pitch is judged by counting sign changes inside a time window, so no
 * spectrum is needed. The last test hands one spoilt parameter set at a time to both Validate,
 * which has to name the fault, and Render, which has to return a bounded, finite clip all the
 * same.
 */
#include "platform/audio/SoundSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvo {
namespace {

// Sign changes per second over [from, to) of the clip: twice the frequency of a plain tone.
float CrossingsPerSecond(const AudioClip& clip, float from, float to) {
    // The window must lie inside the clip, since neither index is checked against the sample
    // count.
    size_t a = static_cast<size_t>(from * clip.sampleRate);
    size_t b = static_cast<size_t>(to * clip.sampleRate);
    int crossings = 0;
    for (size_t i = a + 1; i < b; ++i) {
        // Zero counts as positive, so a wave that lands exactly on zero is counted once on its way
        // through, not twice.
        if ((clip.samples[i - 1] < 0.0f) != (clip.samples[i] < 0.0f)) ++crossings;
    }
    return static_cast<float>(crossings) / (to - from);
}

TEST(SoundSynth, TheClipLastsItsEnvelopeAndStaysWithinItsVolume) {
    SynthParameters p;
    p.attack = 0.01f;
    p.sustain = 0.1f;
    p.decay = 0.09f;
    p.volume = 0.4f;
    p.noise = 0.3f;
    AudioClip clip = SoundSynth::Render(p, "hit");
    EXPECT_EQ(clip.name, "hit");
    EXPECT_NEAR(clip.length(), 0.2f, 1.0f / clip.sampleRate);
    float peak = 0.0f;
    for (float s : clip.samples) peak = std::max(peak, std::fabs(s));
    EXPECT_LE(peak, 0.4f + 1e-6f);
    // The lower bound keeps a silent or far too quiet clip from passing the volume check.
    EXPECT_GT(peak, 0.3f);
    // Starts and ends at silence, so it never clicks.
    EXPECT_EQ(clip.samples.front(), 0.0f);
    EXPECT_LT(std::fabs(clip.samples.back()), 0.01f);
}

TEST(SoundSynth, ThePitchSweepsFromTheStartToTheEndFrequency) {
    SynthParameters p;
    p.wave = SynthWave::Sine;
    p.startFrequency = 200.0f;
    p.endFrequency = 800.0f;
    p.attack = 0.0f;
    // With no attack or decay the clip lasts one second, so a time in it is also the fraction of
    // the sweep done.
    p.sustain = 1.0f;
    p.decay = 0.0f;
    AudioClip clip = SoundSynth::Render(p, "rise");
    // Expected pitches are 200 * 4^t at mid-window: t = 0.025 gives about 207 Hz, t = 0.975 about
    // 772 Hz. One crossing in 0.05 s counts as 20 per second, so the tolerances allow two and
    // three crossings.
    EXPECT_NEAR(CrossingsPerSecond(clip, 0.0f, 0.05f), 2.0f * 207.0f, 40.0f);
    EXPECT_NEAR(CrossingsPerSecond(clip, 0.95f, 1.0f), 2.0f * 772.0f, 60.0f);
}

TEST(SoundSynth, TheSameParametersGiveTheSameNoise) {
    SynthParameters p;
    p.wave = SynthWave::Noise;
    p.seed = 42;
    AudioClip a = SoundSynth::Render(p, "a");
    AudioClip b = SoundSynth::Render(p, "b");
    EXPECT_EQ(a.samples, b.samples);
    p.seed = 43;
    EXPECT_NE(SoundSynth::Render(p, "c").samples, a.samples);
}

TEST(SoundSynth, ValidationNamesTheBadFieldAndRenderingStillCopes) {
    struct Case {
        void (*spoil)(SynthParameters&);
        const char* field;
    };
    const Case cases[] = {
        {[](SynthParameters& p) { p.startFrequency = 5.0f; }, "startFrequency"},
        {[](SynthParameters& p) { p.endFrequency = std::numeric_limits<float>::infinity(); },
         "endFrequency"},
        {[](SynthParameters& p) { p.attack = -1.0f; }, "attack"},
        {[](SynthParameters& p) { p.decay = 60.0f; }, "decay"},
        {[](SynthParameters& p) { p.attack = p.sustain = p.decay = 0.0f; }, "no length"},
        {[](SynthParameters& p) { p.noise = 2.0f; }, "noise"},
        {[](SynthParameters& p) { p.volume = std::numeric_limits<float>::quiet_NaN(); }, "volume"},
        {[](SynthParameters& p) { p.sampleRate = 0; }, "sampleRate"},
    };
    EXPECT_EQ(SoundSynth::Validate(SynthParameters{}), "");
    for (const auto& c : cases) {
        SynthParameters p;
        c.spoil(p);
        EXPECT_NE(SoundSynth::Validate(p).find(c.field), std::string::npos) << c.field;
        AudioClip clip = SoundSynth::Render(p, "spoilt");
        // The 60 s decay has to be cut to the maximum length. A NaN length would fail this
        // comparison too.
        EXPECT_LE(clip.length(), SoundSynth::kMaximumSeconds + 0.001f);
        for (float s : clip.samples) ASSERT_TRUE(std::isfinite(s)) << c.field;
    }
}

}  // namespace
}  // namespace orvo
