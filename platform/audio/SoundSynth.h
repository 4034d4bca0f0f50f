#pragma once

#include <string>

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

    // Empty when the parameters are usable, else a text naming the first bad field and why
    // (content loading reports it with the file name).
    static std::string Validate(const SynthParameters& p);
    // Renders the sound. Out-of-range values are clamped, never fatal.
    static AudioClip Render(const SynthParameters& p, std::string name);
};

}  // namespace orvo
