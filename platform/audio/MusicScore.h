#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/SynthParameters.h"
#include "platform/audio/ToneInstrument.h"

namespace orvo {

// A piece of music ready for the synthesiser: instruments and the notes they play on a grid of
// steps. The piece is a loop: it lasts `totalSteps` steps, and whatever rings past its end
// sounds again at its start.
struct MusicScore {
    struct Instrument {
        std::string name;
        // A drum is a sound effect struck at each note; a tone plays pitches.
        bool isDrum = false;
        std::vector<SynthParameters> drumLayers;
        ToneInstrument tone;
    };
    struct Note {
        int step = 0;
        int instrument = 0;
        int pitch = 60;     // MIDI note number; 69 is A4 = 440 Hz
        int gateSteps = 1;  // how long the note is held
        float velocity = 1.0f;
    };
    // A repeat of the whole mix, fainter each time, `seconds` later.
    struct Echo {
        float seconds = 0.0f;  // 0: none
        float feedback = 0.3f;
        float mix = 0.25f;
        // The repeats lose their top above this frequency, as an echo off stone does.
        float damping = 3000.0f;
    };

    int sampleRate = 44100;
    double stepSeconds = 0.125;
    int totalSteps = 0;
    std::vector<Instrument> instruments;
    std::vector<Note> notes;
    Echo echo;
    // Off-beat steps (the second of each pair) come late by this share of a step: a lilt.
    float swing = 0.0f;
    // The loudest sample of the finished track.
    float peak = 0.8f;
    uint32_t seed = 1;
};

}  // namespace orvo
