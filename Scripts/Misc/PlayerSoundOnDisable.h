#pragma once

#include "platform/core/Component.h"

namespace orvo {

// Plays its sound id on every deactivation of its object while the audio service exists.
class PlayerSoundOnDisable : public Component {
  public:
    int SoundToPlay = 0;
    void OnDisable() override;
};

}  // namespace orvo
