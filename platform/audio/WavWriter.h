#pragma once

#include <string>

#include "platform/audio/AudioClip.h"

namespace orvo {

// Writes a clip as a mono 16-bit PCM WAV file, the format every player and editor reads.
class WavWriter {
  public:
    // Empty on success, else why the file could not be written (the file is then left as it
    // was, or absent: never cut off).
    static std::string Write(const AudioClip& clip, const std::string& path);
};

}  // namespace orvo
