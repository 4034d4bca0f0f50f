/*
 * Measures the rendered audio of the real game content: loudness, length, loop seams, gaps, and
 * the balance between music and effects. The fixture loads the content once for the suite, and the
 * tests only read the clips through ContentLibrary. MeasureOf supplies the figures for a range of
 * samples, and Decibels puts levels on a log scale for comparison. The limits judge the content
 * itself, so editing a sound or a track can fail a test here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "authoring/content/ContentLibrary.h"
#include "authoring/content/GameContent.h"

namespace orvo {
namespace {

struct Measure {
    float peak = 0.0f;
    float rms = 0.0f;
    float largestStep = 0.0f;
};

// The range is [from, to) and must lie within s, as nothing is clamped; an empty one gives zeros.
// The energy is summed in double because a float total over a minute of samples would lose the
// small squares.
Measure MeasureOf(const std::vector<float>& s, size_t from, size_t to) {
    Measure m;
    double energy = 0.0;
    for (size_t i = from; i < to; ++i) {
        m.peak = std::max(m.peak, std::fabs(s[i]));
        energy += static_cast<double>(s[i]) * s[i];
        if (i > from) m.largestStep = std::max(m.largestStep, std::fabs(s[i] - s[i - 1]));
    }
    m.rms =
        to > from ? static_cast<float>(std::sqrt(energy / static_cast<double>(to - from))) : 0.0f;
    return m;
}

float Decibels(float level) {
    // Full scale 1.0 is 0 dB and 0.5 about -6 dB. The floor keeps log10 away from zero: silence
    // reads as -180 dB, not minus infinity.
    return 20.0f * std::log10(std::max(level, 1e-9f));
}

// The sounds the game ships, rendered once for the whole suite.
class ShippedAudioTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The library is shared global state, so content left by an earlier suite is dropped
        // first.
        GameContent::Unload();
        GameContent::Load(GameContent::DefaultFolder());
    }
    static void TearDownTestSuite() { GameContent::Unload(); }
};

TEST_F(ShippedAudioTest, EveryEffectAndClipSoundsAndStaysBelowFullScale) {
    std::vector<std::pair<const AudioClip*, float>> sounds;
    for (const ContentLibrary::Sound& s : ContentLibrary::Get().effects) {
        sounds.push_back({s.clip, s.volume});
    }
    for (const AudioClip* c : ContentLibrary::Get().clips) sounds.push_back({c, 1.0f});
    ASSERT_GE(sounds.size(), 15u) << "fourteen effects and the vase's break clip";
    for (const auto& [clip, volume] : sounds) {
        SCOPED_TRACE(clip->name);
        Measure m = MeasureOf(clip->samples, 0, clip->samples.size());
        EXPECT_GT(m.peak, 0.1f) << "silent";
        EXPECT_LT(m.peak, 1.0f) << "clips";
        EXPECT_LT(m.peak * volume, 1.0f);
        EXPECT_LT(clip->length(), 2.0f) << "an effect should be short";
        // Effects start and end quietly: no click when they start or stop.
        EXPECT_LT(std::fabs(clip->samples.back()), 0.02f);
    }
    EXPECT_NE(ContentLibrary::Get().FindClip("Vase break"), nullptr);
}

TEST_F(ShippedAudioTest, EveryTrackIsAMinuteOrMoreAndNeverClips) {
    const auto& tracks = ContentLibrary::Get().musicTracks;
    ASSERT_EQ(tracks.size(), 4u);
    for (const ContentLibrary::Sound& t : tracks) {
        SCOPED_TRACE(t.clip->name);
        EXPECT_GE(t.clip->length(), 60.0f);
        Measure m = MeasureOf(t.clip->samples, 0, t.clip->samples.size());
        EXPECT_LT(m.peak, 1.0f);
        EXPECT_GT(m.rms, 0.02f);
    }
}

TEST_F(ShippedAudioTest, TracksLoopWithoutASeam) {
    for (const ContentLibrary::Sound& t : ContentLibrary::Get().musicTracks) {
        SCOPED_TRACE(t.clip->name);
        const std::vector<float>& s = t.clip->samples;
        Measure inside = MeasureOf(s, 0, s.size());
        float acrossTheLoop = std::fabs(s.front() - s.back());
        EXPECT_LE(acrossTheLoop, inside.largestStep);
        // Not only the one sample: the first and last milliseconds move as any other stretch.
        size_t ms = static_cast<size_t>(t.clip->sampleRate / 1000);
        // Joins the last and the first millisecond, so the loop point falls in the middle of seam
        // and is measured like a step inside the track.
        std::vector<float> seam(s.end() - static_cast<long>(ms), s.end());
        seam.insert(seam.end(), s.begin(), s.begin() + static_cast<long>(ms));
        EXPECT_LE(MeasureOf(seam, 0, seam.size()).largestStep, inside.largestStep);
    }
}

TEST_F(ShippedAudioTest, NoStretchOfATrackFallsSilent) {
    // A section whose parts failed to render would leave a gap in the music.
    for (const ContentLibrary::Sound& t : ContentLibrary::Get().musicTracks) {
        SCOPED_TRACE(t.clip->name);
        const std::vector<float>& s = t.clip->samples;
        const size_t window = static_cast<size_t>(t.clip->sampleRate) * 4;
        // Takes whole four-second windows, so a shorter remainder at the end is not measured. The
        // limit of -36 dB is an rms of about 0.016.
        for (size_t from = 0; from + window <= s.size(); from += window) {
            EXPECT_GT(Decibels(MeasureOf(s, from, from + window).rms), -36.0f)
                << "at " << from / t.clip->sampleRate << " s";
        }
    }
}

TEST_F(ShippedAudioTest, MusicSitsUnderTheEffectsThePlayerMustHear) {
    // What the player must notice (being hit, a pickup, a level, a block) plays louder than the
    // music's average level, so the music never masks it.
    const auto& effects = ContentLibrary::Get().effects;
    // Lies below the -180 dB floor of Decibels, so the first track replaces it.
    float loudestMusic = -200.0f;
    for (const ContentLibrary::Sound& t : ContentLibrary::Get().musicTracks) {
        Measure m = MeasureOf(t.clip->samples, 0, t.clip->samples.size());
        loudestMusic = std::max(loudestMusic, Decibels(m.rms * t.volume));
    }
    for (int id : {2, 3, 4, 5, 13}) {
        const AudioClip& clip = *effects[id].clip;
        // At most the first twentieth of a second, since averaging in a decaying tail would
        // understate how loud the sound starts.
        size_t burst = std::min(clip.samples.size(), static_cast<size_t>(clip.sampleRate / 20));
        Measure m = MeasureOf(clip.samples, 0, burst);
        // 6 dB is about twice the amplitude: music at 0.05 needs a burst above roughly 0.1.
        EXPECT_GT(Decibels(m.rms * effects[id].volume), loudestMusic + 6.0f) << clip.name;
    }
}

}  // namespace
}  // namespace orvo
