#pragma once

#include <string>
#include <vector>

namespace orvo {

// A sound in memory: mono 32-bit float samples at `sampleRate`. Authored clips live for the whole
// process and are shared by reference.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;

    float length() const {
        return sampleRate > 0 ? static_cast<float>(samples.size()) / static_cast<float>(sampleRate)
                              : 0.0f;
    }
};

}  // namespace orvo
