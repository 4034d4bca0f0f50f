#pragma once

#include <cstdint>

namespace orvo {

enum class SynthWave { Square, Sawtooth, Sine, Triangle, Noise };

// The few numbers that describe a synthesised sound effect, so that sounds can be authored as
// data. Times are in seconds, frequencies in hertz.
struct SynthParameters {
    SynthWave wave = SynthWave::Square;
    // The pitch slides exponentially from the start to the end frequency over the whole sound.
    float startFrequency = 440.0f;
    float endFrequency = 440.0f;
    // Envelope: rise to full level, hold, then fall to silence.
    float attack = 0.005f;
    float sustain = 0.05f;
    float decay = 0.15f;
    // High time of a square wave as a fraction of its period (0.5 is a plain square).
    float squareDuty = 0.5f;
    // Share of white noise mixed over the wave, 0 to 1.
    float noise = 0.0f;
    // Peak level, 0 to 1.
    float volume = 0.5f;
    int sampleRate = 44100;
    // Noise is reproducible: the same parameters always give the same clip.
    uint32_t seed = 1;
};

}  // namespace orvo
