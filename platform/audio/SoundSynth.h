#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SynthParameters.h"

namespace orvo {

// Turns synthesiser parameters into a clip in memory.
class SoundSynth {
  public:
    // Longest sound the synthesiser makes; longer envelopes are cut here.
    static constexpr float kMaximumSeconds = 10.0f;
    static constexpr float kMinimumFrequency = 20.0f;
    static constexpr float kMaximumFrequency = 20000.0f;
    static constexpr size_t kMaximumSteps = 16;

    // Empty when the parameters are usable, else a text naming the first bad field and why
    // (content loading reports it with the file name).
    static std::string Validate(const SynthParameters& p);
    // Renders the sound. Out-of-range values are clamped, never fatal.
    static AudioClip Render(const SynthParameters& p, std::string name);
    // Mixes the layers into one clip as long as the longest of them (at the first layer's rate).
    static AudioClip Render(const std::vector<SynthParameters>& layers, std::string name);
    // Adds one layer into `out` (which holds `count` samples at the layer's rate), from its
    // start, scaled by `gain`. What does not fit is cut.
    static void AddLayer(const SynthParameters& p, float gain, float* out, size_t count);
    // Seconds from the layer's start (its delay included) to its end.
    static float LayerSeconds(const SynthParameters& p);
};

}  // namespace orvo
