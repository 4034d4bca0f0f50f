#pragma once

#include "platform/core/Component.h"

namespace orvo {

// Plays its sound id on every activation of its object, pooled objects included.
class PlaySoundOnAwake : public Component {
  public:
    int SoundToPlay = 0;
    void OnEnable() override;
};

}  // namespace orvo
