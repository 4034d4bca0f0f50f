#pragma once

#include "platform/core/Component.h"

namespace orvo {

// Plays sound 8; its operation is bound to user-interface events by authoring.
class PlayButtonSound : public Component {
  public:
    PlayButtonSound() { Expose("PlaySelectSound", &PlayButtonSound::PlaySelectSound); }
    void PlaySelectSound();
};

}  // namespace orvo
