#pragma once

#include "authoring/ContentNode.h"
#include "platform/audio/SynthParameters.h"

namespace orvo {

// Sound effects (by id) and music tracks from sounds.json, rendered by the synthesiser.
class SoundContent {
  public:
    static void Load(const ContentNode& root);
    static SynthParameters ReadSynth(const ContentNode& node);
};

}  // namespace orvo
