/*
 * Builds a sound effect by summing layers into one buffer. Render takes the sample rate from the
 * first layer and the length from the longest, up to a maximum, then AddLayer mixes each one in
 * after its delay. Within a layer a sample passes from the oscillator through the noise blend and
 * the filter to the envelope. Validate reports settings out of range, whereas rendering refuses
 * none: it clamps them or puts a default in their place.
 */
#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Oscillator.h"
#include "platform/audio/StateVariableFilter.h"
#include "platform/math/Mathf.h"

namespace orvo {

namespace {

bool InRange(float v, float lo, float hi) {
    return std::isfinite(v) && v >= lo && v <= hi;
}

// Negative, NaN and infinite times count as zero, so one bad part of an envelope does not spoil
// the sum.
float Duration(float seconds) {
    return std::isfinite(seconds) && seconds > 0.0f
               ? Mathf::Min(seconds, SoundSynth::kMaximumSeconds)
               : 0.0f;
}

// Clamping cannot be relied on to remove NaN, so values that are not finite take the fallback
// instead.
float Finite(float v, float fallback, float lo, float hi) {
    return std::isfinite(v) ? Mathf::Clamp(v, lo, hi) : fallback;
}

// A straight rise, a hold at full level, then a fall bent by the curve: halfway through the decay,
// a curve of 1 gives 0.5 and a curve of 2 gives 0.25. With no attack the first test fails for t =
// 0, so nothing is divided by zero.
float Envelope(float t, float attack, float sustain, float decay, float curve) {
    if (t < attack) return t / attack;
    t -= attack;
    if (t < sustain) return 1.0f;
    t -= sustain;
    if (!(decay > 0.0f)) return 0.0f;
    float left = Mathf::Clamp01(1.0f - t / decay);
    return curve == 1.0f ? left : std::pow(left, curve);
}

int ClampedRate(int rate) {
    return rate < 8000 ? 8000 : (rate > 192000 ? 192000 : rate);
}

// How often the filter's cutoff follows its sweep: often enough to be smooth, rarely enough that
// its tangent costs little.
constexpr size_t kCutoffStride = 8;

}  // namespace

std::string SoundSynth::Validate(const SynthParameters& p) {
    if (!InRange(p.startFrequency, kMinimumFrequency, kMaximumFrequency)) {
        return "startFrequency must be between 20 and 20000 Hz";
    }
    if (!InRange(p.endFrequency, kMinimumFrequency, kMaximumFrequency)) {
        return "endFrequency must be between 20 and 20000 Hz";
    }
    if (!InRange(p.attack, 0.0f, kMaximumSeconds)) return "attack must be 0 to 10 seconds";
    if (!InRange(p.sustain, 0.0f, kMaximumSeconds)) return "sustain must be 0 to 10 seconds";
    if (!InRange(p.decay, 0.0f, kMaximumSeconds)) return "decay must be 0 to 10 seconds";
    if (!InRange(p.delay, 0.0f, kMaximumSeconds)) return "delay must be 0 to 10 seconds";
    // Single parts may be zero but not all three, and a delay alone does not count as sound.
    if (!(p.attack + p.sustain + p.decay > 0.0f)) return "the sound has no length";
    // Times that pass one by one can still be too long together, such as a delay of 4 and a
    // sustain of 7.
    if (!(LayerSeconds(p) <= kMaximumSeconds)) return "delay and envelope exceed 10 seconds";
    if (!InRange(p.curve, 0.1f, 10.0f)) return "curve must be between 0.1 and 10";
    if (!InRange(p.squareDuty, 0.01f, 0.99f)) return "squareDuty must be between 0.01 and 0.99";
    if (!InRange(p.noise, 0.0f, 1.0f)) return "noise must be between 0 and 1";
    if (!InRange(p.cutoff, kMinimumFrequency, kMaximumFrequency)) {
        return "cutoff must be between 20 and 20000 Hz";
    }
    if (!InRange(p.cutoffEnd, kMinimumFrequency, kMaximumFrequency)) {
        return "cutoffEnd must be between 20 and 20000 Hz";
    }
    if (!InRange(p.resonance, 0.0f, 0.97f)) return "resonance must be between 0 and 0.97";
    if (!InRange(p.vibratoDepth, 0.0f, 12.0f)) return "vibratoDepth must be 0 to 12 semitones";
    if (!InRange(p.vibratoRate, 0.0f, 50.0f)) return "vibratoRate must be 0 to 50 Hz";
    if (p.steps.size() > kMaximumSteps) return "steps holds more than 16 entries";
    for (float s : p.steps) {
        if (!InRange(s, -48.0f, 48.0f)) return "steps must be -48 to 48 semitones each";
    }
    if (!InRange(p.stepSeconds, 0.005f, kMaximumSeconds)) {
        return "stepSeconds must be 0.005 to 10 seconds";
    }
    if (!InRange(p.volume, 0.0f, 1.0f)) return "volume must be between 0 and 1";
    if (p.sampleRate < 8000 || p.sampleRate > 192000) return "sampleRate must be 8000 to 192000";
    return {};
}

// The sum itself is not capped, which lets Validate detect an excess; Render limits it afterwards.
float SoundSynth::LayerSeconds(const SynthParameters& p) {
    return Duration(p.delay) + Duration(p.attack) + Duration(p.sustain) + Duration(p.decay);
}

// Adds to what `out` already holds, so the caller must provide `count` initialised samples.
void SoundSynth::AddLayer(const SynthParameters& p, float gain, float* out, size_t count) {
    const float rate = static_cast<float>(ClampedRate(p.sampleRate));
    const float attack = Duration(p.attack);
    const float sustain = Duration(p.sustain);
    const float decay = Duration(p.decay);
    const float body = Mathf::Min(attack + sustain + decay, kMaximumSeconds);
    const size_t offset = static_cast<size_t>(Duration(p.delay) * rate);
    // Besides skipping a layer that starts past the end, this keeps the unsigned count - offset
    // from wrapping round.
    if (offset >= count) return;
    const size_t length = std::min(static_cast<size_t>(body * rate), count - offset);
    const float start = Finite(p.startFrequency, 440.0f, kMinimumFrequency, kMaximumFrequency);
    // Falling back to the start value means no sweep; the cutoff below does likewise.
    const float end = Finite(p.endFrequency, start, kMinimumFrequency, kMaximumFrequency);
    const float duty = Finite(p.squareDuty, 0.5f, 0.01f, 0.99f);
    const float noiseMix = Finite(p.noise, 0.0f, 0.0f, 1.0f);
    const float volume = Finite(p.volume, 0.5f, 0.0f, 1.0f) * gain;
    const float curve = Finite(p.curve, 1.0f, 0.1f, 10.0f);
    const float cutoffStart = Finite(p.cutoff, 2000.0f, kMinimumFrequency, kMaximumFrequency);
    const float cutoffEnd = Finite(p.cutoffEnd, cutoffStart, kMinimumFrequency, kMaximumFrequency);
    const float vibratoDepth = Finite(p.vibratoDepth, 0.0f, 0.0f, 12.0f);
    const float vibratoRate = Finite(p.vibratoRate, 0.0f, 0.0f, 50.0f);
    const float stepSeconds = Finite(p.stepSeconds, 0.06f, 0.005f, kMaximumSeconds);

    Oscillator tone(p.wave, duty, p.seed);
    // Seeded differently from the oscillator, so that blending noise into a noise wave does not
    // add the same sequence twice.
    NoiseSource noise(p.seed * 2654435761u + 1u);
    StateVariableFilter filter(p.filter, Finite(p.resonance, 0.0f, 0.0f, 0.97f), rate);
    const float span = body > 0.0f ? body : 1.0f;
    for (size_t i = 0; i < length; ++i) {
        float t = static_cast<float>(i) / rate;
        float progress = t / span;
        // The sweep is geometric, covering equal musical intervals in equal times: from 200 to 800
        // Hz it passes 400 halfway. Both ends are clamped above zero, which the ratio needs.
        float f = start * std::pow(end / start, progress);
        if (!p.steps.empty()) {
            // Each entry shifts the pitch for stepSeconds and the last one holds to the end. With
            // three entries of 0.06 s, t = 0.2 gives index 3, which is cut to 2.
            size_t step = std::min(static_cast<size_t>(t / stepSeconds), p.steps.size() - 1);
            f *= std::exp2(Finite(p.steps[step], 0.0f, -48.0f, 48.0f) / 12.0f);
        }
        if (vibratoDepth > 0.0f) {
            f *= std::exp2(vibratoDepth * std::sin(2.0f * Mathf::PI * vibratoRate * t) / 12.0f);
        }
        if (p.filter != SynthFilter::None && i % kCutoffStride == 0) {
            filter.SetCutoff(cutoffStart * std::pow(cutoffEnd / cutoffStart, progress));
        }
        // At low sample rates an allowed frequency can exceed what the samples can carry; at 8000
        // Hz the cap is 3920.
        float v = tone.Next(static_cast<double>(Mathf::Min(f, 0.49f * rate) / rate));
        v = v * (1.0f - noiseMix) + noise.Next() * noiseMix;
        v = filter.Process(v);
        // The envelope comes after the filter, so any ringing of the filter fades with the sound.
        out[offset + i] += v * volume * Envelope(t, attack, sustain, decay, curve);
    }
}

AudioClip SoundSynth::Render(const SynthParameters& p, std::string name) {
    return Render(std::vector<SynthParameters>{p}, std::move(name));
}

AudioClip SoundSynth::Render(const std::vector<SynthParameters>& layers, std::string name) {
    AudioClip clip;
    clip.name = std::move(name);
    if (layers.empty()) return clip;
    clip.sampleRate = ClampedRate(layers.front().sampleRate);
    float seconds = 0.0f;
    // Layers overlap, so the longest one sets the length, not their sum.
    for (const SynthParameters& p : layers) seconds = Mathf::Max(seconds, LayerSeconds(p));
    seconds = Mathf::Min(seconds, kMaximumSeconds);
    clip.samples.assign(static_cast<size_t>(seconds * static_cast<float>(clip.sampleRate)), 0.0f);
    for (const SynthParameters& p : layers) {
        SynthParameters layer = p;
        // All layers share one buffer and so need one rate; a layer's own rate counts only if it
        // comes first.
        layer.sampleRate = clip.sampleRate;
        AddLayer(layer, 1.0f, clip.samples.data(), clip.samples.size());
    }
    return clip;
}

}  // namespace orvo
