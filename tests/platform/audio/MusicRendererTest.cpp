/*
 * Renders tiny scores and measures the samples, so that timing, pitch, looping, swing and echo can
 * be checked without listening. SineScore gives a two-second loop at 8000 Hz to which a test adds
 * its notes; At turns seconds into a sample index, and Peak finds the loudest sample of a range,
 * which also serves as the check for silence. The last test covers instrument settings through
 * Validate, with no rendering.
 */
#include "platform/audio/MusicRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace orvo {
namespace {

// A bare score: one sine instrument, eight steps of a quarter second each at a low rate.
MusicScore SineScore() {
    MusicScore s;
    s.sampleRate = 8000;
    s.stepSeconds = 0.25;
    s.totalSteps = 8;
    MusicScore::Instrument sine;
    sine.name = "sine";
    sine.tone.wave = SynthWave::Sine;
    sine.tone.filter = SynthFilter::None;
    sine.tone.attack = 0.01f;
    sine.tone.decay = 0.0f;
    sine.tone.sustainLevel = 1.0f;
    sine.tone.release = 0.05f;
    s.instruments.push_back(sine);
    return s;
}

size_t At(const MusicScore& s, double seconds) {
    return static_cast<size_t>(seconds * s.sampleRate);
}

// Covers [from, to) and stops at the clip's end. An empty range gives 0, so a check for silence
// needs a range that lies inside the clip.
float Peak(const AudioClip& c, size_t from, size_t to) {
    float peak = 0.0f;
    for (size_t i = from; i < to && i < c.samples.size(); ++i) {
        peak = std::max(peak, std::fabs(c.samples[i]));
    }
    return peak;
}

TEST(MusicRenderer, ANoteSoundsAtItsPitchFromItsStepForItsLength) {
    MusicScore s = SineScore();
    s.notes.push_back({2, 0, 69, 2, 1.0f});  // A4 from 0.5 s to 1.0 s
    AudioClip clip = MusicRenderer::Render(s, "a");
    ASSERT_EQ(clip.samples.size(), At(s, 2.0));
    EXPECT_EQ(Peak(clip, 0, At(s, 0.5)), 0.0f);
    EXPECT_EQ(Peak(clip, At(s, 1.1), clip.samples.size()), 0.0f) << "silent after the release";
    int crossings = 0;
    // Counts inside the note, clear of its attack and release. A sine changes sign twice a cycle,
    // so 440 Hz gives 880 a second, about 352 in this 0.4 s window.
    for (size_t i = At(s, 0.55) + 1; i < At(s, 0.95); ++i) {
        if ((clip.samples[i - 1] < 0.0f) != (clip.samples[i] < 0.0f)) ++crossings;
    }
    EXPECT_NEAR(crossings / 0.4, 880.0, 10.0);
    EXPECT_NEAR(Peak(clip, 0, clip.samples.size()), s.peak, 1e-5f) << "scaled to the peak";
}

TEST(MusicRenderer, WhatRingsPastTheEndSoundsAtTheStartSoTheLoopHasNoSeam) {
    MusicScore s = SineScore();
    s.instruments[0].tone.release = 0.4f;
    s.notes.push_back({7, 0, 57, 1, 1.0f});  // the last step, ringing 0.4 s beyond it
    AudioClip clip = MusicRenderer::Render(s, "tail");
    EXPECT_GT(Peak(clip, 0, At(s, 0.3)), 0.05f);
    // The wrapped tail is over by 0.4 s, and the note itself starts at 7 * 0.25 = 1.75 s.
    EXPECT_EQ(Peak(clip, At(s, 0.45), At(s, 1.75)), 0.0f);
    float largest = 0.0f;
    for (size_t i = 1; i < clip.samples.size(); ++i) {
        largest = std::max(largest, std::fabs(clip.samples[i] - clip.samples[i - 1]));
    }
    // The jump from the last sample back to the first may be no steeper than the steepest step
    // within the clip.
    EXPECT_LE(std::fabs(clip.samples.front() - clip.samples.back()), largest);
}

TEST(MusicRenderer, SwingDelaysOnlyTheOffBeatSteps) {
    MusicScore s = SineScore();
    s.swing = 0.4f;
    s.notes.push_back({0, 0, 69, 1, 1.0f});
    s.notes.push_back({3, 0, 69, 1, 1.0f});
    AudioClip clip = MusicRenderer::Render(s, "swing");
    auto firstSound = [&](double from) {
        for (size_t i = At(s, from); i < clip.samples.size(); ++i) {
            if (clip.samples[i] != 0.0f) return static_cast<double>(i) / s.sampleRate;
        }
        return -1.0;
    };
    EXPECT_NEAR(firstSound(0.0), 0.0, 0.002);
    // Step 3 is odd, so it moves from 0.75 s by 0.4 of a step to 0.85 s. The search starts at 0.5
    // s because the first note has died away by 0.3 s.
    EXPECT_NEAR(firstSound(0.5), 0.75 + 0.4 * 0.25, 0.002);
}

TEST(MusicRenderer, TheEchoRepeatsAHitFainterAfterItsDelay) {
    MusicScore s = SineScore();
    MusicScore::Instrument drum;
    drum.isDrum = true;
    SynthParameters hit;
    hit.wave = SynthWave::Sine;
    hit.startFrequency = hit.endFrequency = 300.0f;
    hit.attack = 0.001f;
    hit.sustain = 0.0f;
    hit.decay = 0.05f;
    drum.drumLayers.push_back(hit);
    s.instruments.push_back(drum);
    s.notes.push_back({0, 1, 60, 1, 1.0f});
    s.echo.seconds = 0.5f;
    s.echo.feedback = 0.5f;
    s.echo.mix = 0.5f;
    s.echo.damping = 4000.0f;
    AudioClip clip = MusicRenderer::Render(s, "echo");
    float dry = Peak(clip, 0, At(s, 0.1));
    float first = Peak(clip, At(s, 0.5), At(s, 0.6));
    float second = Peak(clip, At(s, 1.0), At(s, 1.1));
    // The hit lasts 0.051 s and its first echo begins at 0.5 s, so the stretch between them is
    // exactly zero.
    EXPECT_EQ(Peak(clip, At(s, 0.2), At(s, 0.45)), 0.0f);
    EXPECT_GT(first, 0.2f * dry);
    EXPECT_LT(first, dry);
    EXPECT_LT(second, first);
}

TEST(MusicRenderer, InstrumentValidationNamesTheField) {
    struct Case {
        void (*spoil)(ToneInstrument&);
        const char* field;
    };
    const Case cases[] = {
        {[](ToneInstrument& t) { t.sustainLevel = 1.5f; }, "sustainLevel"},
        {[](ToneInstrument& t) { t.cutoff = 5.0f; }, "cutoff"},
        {[](ToneInstrument& t) { t.resonance = 1.0f; }, "resonance"},
        {[](ToneInstrument& t) { t.detune = std::nanf(""); }, "detune"},
    };
    // The defaults must pass, so that a message in the loop can only come from the field a case
    // spoils.
    EXPECT_EQ(MusicRenderer::Validate(ToneInstrument{}), "");
    for (const Case& c : cases) {
        ToneInstrument t;
        c.spoil(t);
        EXPECT_NE(MusicRenderer::Validate(t).find(c.field), std::string::npos) << c.field;
    }
}

}  // namespace
}  // namespace orvo
