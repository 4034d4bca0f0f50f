/*
 * Renders each drum once and each distinct tone note once, then adds them at their steps into a
 * ring as long as the loop, scaled by velocity. The echo runs over the ring when all notes are in,
 * and a final scaling brings the loudest sample to the score's peak, so note and instrument
 * volumes only set the balance between sounds. Validate is a separate step: Render takes the tone
 * settings as given.
 */
#include "platform/audio/MusicRenderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "platform/audio/Oscillator.h"
#include "platform/audio/SoundSynth.h"
#include "platform/audio/StateVariableFilter.h"

namespace orvo {

namespace {

bool InRange(float v, float lo, float hi) {
    return std::isfinite(v) && v >= lo && v <= hi;
}

// Shortest rise and fade of a note: anything quicker is heard as a click.
constexpr float kMinimumEdge = 0.003f;
constexpr size_t kCutoffStride = 8;

// The level while a note is held: a straight rise to 1, then a squared fall that is quick at first
// and flattens towards the sustain level. With attack 0.1, decay 0.4 and sustain 0.5, the level at
// 0.3 s is 0.5 + 0.5 * 0.5 * 0.5 = 0.625.
float HeldLevel(const ToneInstrument& t, float time) {
    float attack = std::max(t.attack, kMinimumEdge);
    if (time < attack) return time / attack;
    time -= attack;
    if (t.decay <= 0.0f || time >= t.decay) return t.sustainLevel;
    float left = 1.0f - time / t.decay;
    return t.sustainLevel + (1.0f - t.sustainLevel) * left * left;
}

// One note of a tone instrument, from its start to the end of its release.
std::vector<float> RenderTone(const ToneInstrument& t, int pitch, float gateSeconds, float rate,
                              uint32_t seed) {
    const float release = std::max(t.release, kMinimumEdge);
    const size_t gate = static_cast<size_t>(gateSeconds * rate);
    const size_t length = gate + static_cast<size_t>(release * rate);
    std::vector<float> out(length, 0.0f);
    const float f1 = MusicRenderer::Frequency(pitch);
    // interval2 counts semitones and detune hundredths of one; 12 and 0 put the second wave an
    // octave up.
    const float f2 = f1 * std::exp2((t.interval2 + t.detune / 100.0f) / 12.0f);
    // Pitch is capped just below half the sample rate, the most that samples can carry: 21609 Hz
    // at 44100.
    const float limit = 0.49f * rate;
    Oscillator first(t.wave, t.squareDuty, seed);
    Oscillator second(t.wave2, t.squareDuty, seed + 7u);
    // Two equal waves at the same pitch would otherwise start in step and merely add up to one
    // louder wave.
    second.SetPhase(0.37);
    NoiseSource noise(seed * 747796405u + 3u);
    StateVariableFilter filter(t.filter, t.resonance, rate);
    // keyTrack 0 leaves the cutoff fixed and 1 moves it in proportion to the pitch. Middle C is
    // the pivot; an octave above it, full tracking doubles the cutoff.
    const float keyed = t.cutoff * std::pow(f1 / 261.63f, t.keyTrack);
    // The release fades from the level reached when the gate closes, so a note let go during its
    // attack or decay does not jump.
    const float releaseFrom = HeldLevel(t, gateSeconds);
    const float dry = 1.0f - t.noise;
    for (size_t i = 0; i < length; ++i) {
        float time = static_cast<float>(i) / rate;
        float level;
        if (i < gate) {
            level = HeldLevel(t, time);
        } else {
            float left = 1.0f - (time - gateSeconds) / release;
            left = left < 0.0f ? 0.0f : left;
            level = releaseFrom * left * left;
        }
        float bend = 1.0f;
        if (t.vibratoDepth > 0.0f && time > t.vibratoDelay) {
            // Vibrato swells in over a quarter of a second, and its sine is counted from the end
            // of the delay, so the pitch leaves its centre smoothly.
            float fadeIn = std::min(1.0f, (time - t.vibratoDelay) / 0.25f);
            bend =
                std::exp2(fadeIn * t.vibratoDepth *
                          std::sin(6.2831853f * t.vibratoRate * (time - t.vibratoDelay)) / 12.0f);
        }
        // Sample 0 meets this condition, so the cutoff is set before the filter handles its first
        // sample.
        if (t.filter != SynthFilter::None && i % kCutoffStride == 0) {
            float envelope = t.filterDecay > 0.0f ? std::exp(-time / t.filterDecay) : 0.0f;
            filter.SetCutoff(keyed + t.filterEnv * envelope);
        }
        float v = first.Next(std::min(f1 * bend, limit) / rate);
        if (t.mix2 > 0.0f) v += t.mix2 * second.Next(std::min(f2 * bend, limit) / rate);
        v = v * dry + noise.Next() * t.noise;
        out[i] = filter.Process(v) * level * t.volume;
    }
    return out;
}

// Adds `sound` into the ring `mix` from `start` on, wrapping at its end.
void AddAround(std::vector<float>& mix, size_t start, const std::vector<float>& sound, float gain) {
    const size_t n = mix.size();
    // A sound longer than the ring wraps as often as it must: in a ring of 10, 15 samples from
    // position 8 go in as spans of 2, 10 and 3. The ring must not be empty.
    size_t at = start % n;
    size_t done = 0;
    while (done < sound.size()) {
        size_t span = std::min(sound.size() - done, n - at);
        float* dst = mix.data() + at;
        const float* src = sound.data() + done;
        for (size_t i = 0; i < span; ++i) dst[i] += src[i] * gain;
        done += span;
        at = 0;
    }
}

// A feedback echo around the ring. Its state has no beginning, so it runs round a few times
// until what wraps in from the end has settled.
void AddEcho(std::vector<float>& mix, const MusicScore::Echo& echo, float rate) {
    const size_t n = mix.size();
    const size_t delay = static_cast<size_t>(echo.seconds * rate);
    // The delay must stay below n, or the unsigned index in the loop could drop below zero.
    if (delay == 0 || delay >= n || echo.mix <= 0.0f) return;
    std::vector<float> wet(n, 0.0f);
    // The share of the gap to the input that a one-pole low-pass closes per sample: about 0.35 for
    // 3000 Hz at 44100. It sits inside the feedback path, so each repeat is duller than the last.
    const float smoothing = 1.0f - std::exp(-6.2831853f * echo.damping / rate);
    float state = 0.0f;
    for (int pass = 0; pass < 4; ++pass) {
        for (size_t i = 0; i < n; ++i) {
            size_t from = (i + n - delay) % n;
            float input = mix[from] + echo.feedback * wet[from];
            state += smoothing * (input - state);
            wet[i] = state;
        }
    }
    // Added only after the passes, which need the mix without its echo as their input.
    for (size_t i = 0; i < n; ++i) mix[i] += echo.mix * wet[i];
}

}  // namespace

float MusicRenderer::Frequency(int pitch) {
    // Each semitone multiplies the frequency by the twelfth root of 2; pitch 57, twelve below 69,
    // gives 220 Hz.
    return 440.0f * std::exp2(static_cast<float>(pitch - 69) / 12.0f);
}

std::string MusicRenderer::Validate(const ToneInstrument& t) {
    if (!InRange(t.squareDuty, 0.01f, 0.99f)) return "squareDuty must be between 0.01 and 0.99";
    if (!InRange(t.mix2, 0.0f, 1.0f)) return "mix2 must be between 0 and 1";
    if (!InRange(t.detune, -100.0f, 100.0f)) return "detune must be -100 to 100 cents";
    if (!InRange(t.interval2, -24.0f, 24.0f)) return "interval2 must be -24 to 24 semitones";
    if (!InRange(t.noise, 0.0f, 1.0f)) return "noise must be between 0 and 1";
    if (!InRange(t.attack, 0.0f, 5.0f)) return "attack must be 0 to 5 seconds";
    if (!InRange(t.decay, 0.0f, 10.0f)) return "decay must be 0 to 10 seconds";
    if (!InRange(t.sustainLevel, 0.0f, 1.0f)) return "sustainLevel must be between 0 and 1";
    if (!InRange(t.release, 0.0f, 10.0f)) return "release must be 0 to 10 seconds";
    if (!InRange(t.cutoff, 20.0f, 20000.0f)) return "cutoff must be between 20 and 20000 Hz";
    if (!InRange(t.filterEnv, 0.0f, 20000.0f)) return "filterEnv must be 0 to 20000 Hz";
    if (!InRange(t.filterDecay, 0.0f, 10.0f)) return "filterDecay must be 0 to 10 seconds";
    if (!InRange(t.keyTrack, 0.0f, 1.0f)) return "keyTrack must be between 0 and 1";
    if (!InRange(t.resonance, 0.0f, 0.97f)) return "resonance must be between 0 and 0.97";
    if (!InRange(t.vibratoDepth, 0.0f, 2.0f)) return "vibratoDepth must be 0 to 2 semitones";
    if (!InRange(t.vibratoRate, 0.0f, 20.0f)) return "vibratoRate must be 0 to 20 Hz";
    if (!InRange(t.vibratoDelay, 0.0f, 10.0f)) return "vibratoDelay must be 0 to 10 seconds";
    if (!InRange(t.volume, 0.0f, 1.0f)) return "volume must be between 0 and 1";
    return {};
}

AudioClip MusicRenderer::Render(const MusicScore& score, std::string name) {
    AudioClip clip;
    clip.name = std::move(name);
    clip.sampleRate = score.sampleRate;
    const double rate = static_cast<double>(score.sampleRate);
    const size_t length =
        static_cast<size_t>(std::llround(score.totalSteps * score.stepSeconds * rate));
    // AddAround takes positions modulo the ring's length, so an empty ring has to end here.
    if (length == 0) return clip;
    std::vector<float> mix(length, 0.0f);

    // One entry per instrument, left empty for tones, so that a note's instrument number indexes
    // it directly.
    std::vector<std::vector<float>> drums(score.instruments.size());
    for (size_t i = 0; i < score.instruments.size(); ++i) {
        const MusicScore::Instrument& instrument = score.instruments[i];
        if (!instrument.isDrum) continue;
        std::vector<SynthParameters> layers = instrument.drumLayers;
        // Done on a copy of the layers: a drum rendered at another rate would change speed and
        // pitch in this mix.
        for (SynthParameters& p : layers) p.sampleRate = score.sampleRate;
        drums[i] = SoundSynth::Render(layers, instrument.name).samples;
    }
    // Music repeats itself: the same instrument holding the same pitch for the same time sounds
    // the same every time, so each such note is synthesised once.
    std::map<std::tuple<int, int, int>, std::vector<float>> tones;
    for (const MusicScore::Note& note : score.notes) {
        if (note.instrument < 0 || static_cast<size_t>(note.instrument) >= drums.size()) continue;
        const MusicScore::Instrument& instrument = score.instruments[note.instrument];
        // Steps count from 0, so the odd ones are the late ones: with a swing of 0.25, step 3
        // starts at 3.25 steps.
        double at = note.step + (note.step % 2 == 1 ? score.swing : 0.0f);
        size_t start = static_cast<size_t>(std::llround(at * score.stepSeconds * rate));
        if (instrument.isDrum) {
            AddAround(mix, start, drums[note.instrument], note.velocity);
            continue;
        }
        // Velocity is no part of the key because it only scales the sound as it is added.
        auto key = std::make_tuple(note.instrument, note.pitch, note.gateSteps);
        auto found = tones.find(key);
        if (found == tones.end()) {
            float gate = static_cast<float>(note.gateSteps * score.stepSeconds);
            // Built from the score's seed and the pitch alone, so noise differs between pitches
            // while a score renders the same each time.
            uint32_t seed = score.seed + static_cast<uint32_t>(note.pitch) * 131u;
            found = tones
                        .emplace(key, RenderTone(instrument.tone, note.pitch, gate,
                                                 static_cast<float>(rate), seed))
                        .first;
        }
        AddAround(mix, start, found->second, note.velocity);
    }
    if (score.echo.seconds > 0.0f) AddEcho(mix, score.echo, static_cast<float>(rate));

    float loudest = 0.0f;
    for (float s : mix) loudest = std::max(loudest, std::fabs(s));
    // A silent mix has no peak to scale to and would divide by zero. Quiet mixes are raised just
    // as loud ones are lowered.
    if (loudest > 0.0f) {
        float scale = score.peak / loudest;
        for (float& s : mix) s *= scale;
    }
    clip.samples = std::move(mix);
    return clip;
}

}  // namespace orvo
