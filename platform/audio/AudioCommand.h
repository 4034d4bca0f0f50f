#pragma once

#include <cstdint>

#include "platform/audio/AudioMixer.h"

namespace orvo {

// A change of play state sent from the main thread to the sound device's thread. It carries
// everything the device needs, so the device never reads a scene object.
struct AudioCommand {
    enum class Type : uint8_t { Play, Stop, StopAll };
    Type type = Type::Stop;
    uint32_t sourceId = 0;
    // The clip's samples; authored clips live for the whole process.
    const float* samples = nullptr;
    uint32_t sampleCount = 0;
    int sampleRate = 44100;
    float volume = 1.0f;
    bool loop = false;
    MixerGroup group = MixerGroup::SFX;
};

}  // namespace orvo
