#pragma once

#include "platform/audio/SynthParameters.h"

namespace orvo {

// A pitched voice of the music synthesiser: up to two oscillators, an attack-decay-sustain-
// release envelope and a filter whose cutoff opens with each note and follows its pitch.
struct ToneInstrument {
    SynthWave wave = SynthWave::Sawtooth;
    float squareDuty = 0.5f;
    // A second oscillator, `mix2` loud, detuned by `detune` cents and shifted by `interval2`
    // semitones (12 for an octave above, -12 for a sub-octave). 0 turns it off.
    SynthWave wave2 = SynthWave::Sawtooth;
    float mix2 = 0.0f;
    float detune = 0.0f;
    float interval2 = 0.0f;
    float noise = 0.0f;
    // Envelope: rise, fall to the sustain level while the note is held, fade after its end.
    float attack = 0.01f;
    float decay = 0.2f;
    float sustainLevel = 0.6f;
    float release = 0.15f;
    SynthFilter filter = SynthFilter::LowPass;
    float cutoff = 1200.0f;
    // Extra cutoff at the top of each note, falling away over `filterDecay`.
    float filterEnv = 0.0f;
    float filterDecay = 0.2f;
    // 0: the cutoff is the same for every note; 1: it rises with the pitch, an octave per octave.
    float keyTrack = 0.0f;
    float resonance = 0.1f;
    float vibratoDepth = 0.0f;  // semitones either way
    float vibratoRate = 5.0f;
    float vibratoDelay = 0.2f;  // seconds into a note before the wobble starts
    float volume = 0.5f;
};

}  // namespace orvo
