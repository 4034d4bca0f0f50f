/*
 * Renders short sounds from SynthParameters and checks the samples by measurement: length, level,
 * pitch, repeatability, layering, arpeggios and filters. Pitch is read by counting sign changes in
 * CrossingsPerSecond, and loudness gaps and filter levels by PeakBetween. Validate and Render are
 * tested side by side, because Render must return a clip of bounded length and finite samples even
 * for parameters that Validate refuses.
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
    // The window must lie within the clip, as b is not clamped. Starting at a + 1 keeps both
    // samples of a pair inside it, and a sample of exactly zero counts as positive.
    size_t a = static_cast<size_t>(from * clip.sampleRate);
    size_t b = static_cast<size_t>(to * clip.sampleRate);
    int crossings = 0;
    for (size_t i = a + 1; i < b; ++i) {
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
    // 0.01 + 0.1 + 0.09 = 0.2 s, give or take one sample.
    EXPECT_NEAR(clip.length(), 0.2f, 1.0f / clip.sampleRate);
    float peak = 0.0f;
    for (float s : clip.samples) peak = std::max(peak, std::fabs(s));
    EXPECT_LE(peak, 0.4f + 1e-6f);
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
    p.sustain = 1.0f;
    p.decay = 0.0f;
    AudioClip clip = SoundSynth::Render(p, "rise");
    // The expected pitches climb by equal ratios: 200 * 4^0.025 is about 207 Hz in the middle of
    // the first window, and 200 * 4^0.975 about 772 Hz in the middle of the last. In 0.05 s a
    // single crossing shifts the result by 20, hence the wide tolerances.
    EXPECT_NEAR(CrossingsPerSecond(clip, 0.0f, 0.05f), 2.0f * 207.0f, 40.0f);
    EXPECT_NEAR(CrossingsPerSecond(clip, 0.95f, 1.0f), 2.0f * 772.0f, 60.0f);
}

TEST(SoundSynth, TheSameParametersGiveTheSameNoise) {
    SynthParameters p;
    p.wave = SynthWave::Noise;
    p.seed = 42;
    AudioClip a = SoundSynth::Render(p, "a");
    AudioClip b = SoundSynth::Render(p, "b");
    // The clips differ in name, so equal samples also show that the name plays no part in the
    // noise.
    EXPECT_EQ(a.samples, b.samples);
    p.seed = 43;
    EXPECT_NE(SoundSynth::Render(p, "c").samples, a.samples);
}

TEST(SoundSynth, ValidationNamesTheBadFieldAndRenderingStillCopes) {
    struct Case {
        void (*spoil)(SynthParameters&);
        const char* field;
    };
    // Each case spoils a default set, which passes on its own. The second text is looked for in
    // the message; "no length" belongs to an envelope whose three times add up to zero.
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
        EXPECT_LE(clip.length(), SoundSynth::kMaximumSeconds + 0.001f);
        // An assertion stops at the first bad sample instead of reporting thousands.
        for (float s : clip.samples) ASSERT_TRUE(std::isfinite(s)) << c.field;
    }
}

}  // namespace
}  // namespace orvo

namespace orvo {
namespace {

float PeakBetween(const AudioClip& clip, float from, float to) {
    float peak = 0.0f;
    size_t a = static_cast<size_t>(from * clip.sampleRate);
    // Only the end is clamped to the clip; a range with nothing in it gives 0.
    size_t b = std::min(clip.samples.size(), static_cast<size_t>(to * clip.sampleRate));
    for (size_t i = a; i < b; ++i) peak = std::max(peak, std::fabs(clip.samples[i]));
    return peak;
}

TEST(SoundSynthLayers, LayersMixFromTheirDelaysIntoOneClipAsLongAsTheLongest) {
    SynthParameters thump;
    thump.wave = SynthWave::Sine;
    thump.attack = 0.001f;
    thump.sustain = 0.0f;
    thump.decay = 0.05f;
    SynthParameters late = thump;
    late.delay = 0.2f;
    late.decay = 0.1f;
    AudioClip clip = SoundSynth::Render(std::vector<SynthParameters>{thump, late}, "two");
    // The late layer ends last: 0.2 + 0.001 + 0.1 = 0.301 s. The first is over at 0.051 s, so the
    // gap measured from 0.06 s is exactly zero.
    EXPECT_NEAR(clip.length(), 0.301f, 0.002f);
    EXPECT_GT(PeakBetween(clip, 0.0f, 0.05f), 0.2f);
    EXPECT_EQ(PeakBetween(clip, 0.06f, 0.2f), 0.0f) << "a gap until the delayed layer";
    EXPECT_GT(PeakBetween(clip, 0.2f, 0.25f), 0.2f);
}

TEST(SoundSynthLayers, AnArpeggioStepsThroughItsIntervals) {
    SynthParameters p;
    p.wave = SynthWave::Sine;
    p.startFrequency = p.endFrequency = 400.0f;
    p.attack = 0.0f;
    p.sustain = 0.3f;
    p.decay = 0.0f;
    // Intervals in semitones, each held for stepSeconds: 12 doubles 400 Hz to 800 Hz at 0.15 s.
    // The windows below keep 0.01 s away from the change.
    p.steps = {0.0f, 12.0f};
    p.stepSeconds = 0.15f;
    AudioClip clip = SoundSynth::Render(p, "arp");
    EXPECT_NEAR(CrossingsPerSecond(clip, 0.01f, 0.14f), 800.0f, 40.0f);
    EXPECT_NEAR(CrossingsPerSecond(clip, 0.16f, 0.29f), 1600.0f, 60.0f);
}

TEST(SoundSynthLayers, FiltersKeepTheirBandAndRemoveTheRest) {
    struct Case {
        SynthFilter filter;
        float frequency;
        bool passes;
    };
    // The cutoff is 1000 Hz throughout. The tones to be removed lie more than two octaves below it
    // (200 Hz) or about three above (8000 and 9000 Hz), well away from the filter's gradual edge.
    const Case cases[] = {
        {SynthFilter::LowPass, 200.0f, true},   {SynthFilter::LowPass, 8000.0f, false},
        {SynthFilter::HighPass, 8000.0f, true}, {SynthFilter::HighPass, 200.0f, false},
        {SynthFilter::BandPass, 1000.0f, true}, {SynthFilter::BandPass, 9000.0f, false},
    };
    for (const Case& c : cases) {
        SynthParameters p;
        p.wave = SynthWave::Sine;
        p.startFrequency = p.endFrequency = c.frequency;
        p.attack = 0.0f;
        p.sustain = 0.2f;
        p.decay = 0.0f;
        p.filter = c.filter;
        p.cutoff = p.cutoffEnd = 1000.0f;
        p.volume = 1.0f;
        // Skips the first 0.1 s, so that the filter has settled after the abrupt start of the
        // tone.
        float level = PeakBetween(SoundSynth::Render(p, "f"), 0.1f, 0.2f);
        if (c.passes) {
            EXPECT_GT(level, 0.7f) << static_cast<int>(c.filter) << " " << c.frequency;
        } else {
            EXPECT_LT(level, 0.2f) << static_cast<int>(c.filter) << " " << c.frequency;
        }
    }
}

}  // namespace
}  // namespace orvo
