#pragma once

#include <cstdint>
#include <vector>

namespace orvo {

enum class SynthWave { Square, Sawtooth, Sine, Triangle, Noise };
enum class SynthFilter { None, LowPass, HighPass, BandPass };

// The numbers that describe one layer of a synthesised sound, so that sounds can be authored as
// data. A sound effect is one or more layers mixed together (a thump under a crack, a chime over
// a rising tone). Times are in seconds, frequencies in hertz.
struct SynthParameters {
    SynthWave wave = SynthWave::Square;
    // The pitch slides exponentially from the start to the end frequency over the whole layer.
    float startFrequency = 440.0f;
    float endFrequency = 440.0f;
    // Envelope: rise to full level, hold, then fall to silence.
    float attack = 0.005f;
    float sustain = 0.05f;
    float decay = 0.15f;
    // Shape of the fall: 1 is a straight line, higher values drop fast and then linger, as a
    // struck or plucked thing does.
    float curve = 1.0f;
    // Silence before the layer starts, to stagger the layers of one sound.
    float delay = 0.0f;
    // High time of a square wave as a fraction of its period (0.5 is a plain square).
    float squareDuty = 0.5f;
    // Share of white noise mixed over the wave, 0 to 1.
    float noise = 0.0f;
    // Filter over the layer; its cutoff slides exponentially from `cutoff` to `cutoffEnd`.
    SynthFilter filter = SynthFilter::None;
    float cutoff = 2000.0f;
    float cutoffEnd = 2000.0f;
    // 0 is a gentle slope, towards 1 the filter rings at its cutoff.
    float resonance = 0.0f;
    // Pitch wobble, in semitones either way, and its rate.
    float vibratoDepth = 0.0f;
    float vibratoRate = 6.0f;
    // An arpeggio: the pitch jumps by these semitones, one step every `stepSeconds`.
    std::vector<float> steps;
    float stepSeconds = 0.06f;
    // Peak level, 0 to 1.
    float volume = 0.5f;
    int sampleRate = 44100;
    // Noise is reproducible: the same parameters always give the same clip.
    uint32_t seed = 1;
};

}  // namespace orvo
