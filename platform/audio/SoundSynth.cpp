#include "platform/audio/SoundSynth.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace orvo {

namespace {

bool InRange(float v, float lo, float hi) {
    return std::isfinite(v) && v >= lo && v <= hi;
}

float Duration(float seconds) {
    return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}

// A small xorshift generator: noise must not draw from the game's random generator, or
// rendering a sound would change the game's random sequence.
class NoiseSource {
  public:
    explicit NoiseSource(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

  private:
    uint32_t state_;
};

float Wave(SynthWave wave, float phase, float duty, NoiseSource& noise) {
    switch (wave) {
        case SynthWave::Square:
            return phase < duty ? 1.0f : -1.0f;
        case SynthWave::Sawtooth:
            return 2.0f * phase - 1.0f;
        case SynthWave::Sine:
            return std::sin(2.0f * Mathf::PI * phase);
        case SynthWave::Triangle:
            return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
        case SynthWave::Noise:
            return noise.Next();
    }
    return 0.0f;
}

float Envelope(float t, float attack, float sustain, float decay) {
    if (t < attack) return t / attack;
    t -= attack;
    if (t < sustain) return 1.0f;
    t -= sustain;
    return decay > 0.0f ? Mathf::Clamp01(1.0f - t / decay) : 0.0f;
}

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
    if (!(p.attack + p.sustain + p.decay > 0.0f)) return "the sound has no length";
    if (!InRange(p.squareDuty, 0.01f, 0.99f)) return "squareDuty must be between 0.01 and 0.99";
    if (!InRange(p.noise, 0.0f, 1.0f)) return "noise must be between 0 and 1";
    if (!InRange(p.volume, 0.0f, 1.0f)) return "volume must be between 0 and 1";
    if (p.sampleRate < 8000 || p.sampleRate > 192000) return "sampleRate must be 8000 to 192000";
    return {};
}

AudioClip SoundSynth::Render(const SynthParameters& p, std::string name) {
    AudioClip clip;
    clip.name = std::move(name);
    clip.sampleRate = p.sampleRate < 8000 ? 8000 : (p.sampleRate > 192000 ? 192000 : p.sampleRate);
    float attack = Duration(p.attack);
    float sustain = Duration(p.sustain);
    float decay = Duration(p.decay);
    float total = Mathf::Min(attack + sustain + decay, kMaximumSeconds);
    auto frequency = [](float f) {
        return std::isfinite(f) ? Mathf::Clamp(f, kMinimumFrequency, kMaximumFrequency) : 440.0f;
    };
    float start = frequency(p.startFrequency);
    float end = frequency(p.endFrequency);
    float duty = std::isfinite(p.squareDuty) ? Mathf::Clamp(p.squareDuty, 0.01f, 0.99f) : 0.5f;
    float noiseMix = std::isfinite(p.noise) ? Mathf::Clamp01(p.noise) : 0.0f;
    float volume = std::isfinite(p.volume) ? Mathf::Clamp01(p.volume) : 0.5f;

    size_t count = static_cast<size_t>(total * static_cast<float>(clip.sampleRate));
    clip.samples.resize(count);
    NoiseSource noise(p.seed);
    float rate = static_cast<float>(clip.sampleRate);
    float ratio = end / start;
    double phase = 0.0;
    for (size_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / rate;
        float f = start * std::pow(ratio, total > 0.0f ? t / total : 0.0f);
        float tone = Wave(p.wave, static_cast<float>(phase), duty, noise);
        float mixed = tone * (1.0f - noiseMix) + noise.Next() * noiseMix;
        clip.samples[i] = mixed * volume * Envelope(t, attack, sustain, decay);
        phase += static_cast<double>(f / rate);
        phase -= std::floor(phase);
    }
    return clip;
}

}  // namespace orvo
