#pragma once

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/MusicScore.h"

namespace orvo {

// Renders a score into one looping clip ahead of play. Everything is written around a ring, so
// the tails of the last notes and the echo carry on into the first samples: played in a loop,
// the clip has no seam. The finished clip is scaled to the score's peak, below full scale.
class MusicRenderer {
  public:
    // Empty when the instrument is usable, else the first bad field and why.
    static std::string Validate(const ToneInstrument& tone);
    static AudioClip Render(const MusicScore& score, std::string name);
    static float Frequency(int pitch);
};

}  // namespace orvo
