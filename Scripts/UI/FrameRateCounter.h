#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace orvo {

// The frames drawn per second, over the last half second of real time, in a corner of every
// screen while the "ShowFPS" option is on. It only shows the pace; nothing in the game reads it.
class FrameRateCounter : public Component {
  public:
    static constexpr const char* kKey = "ShowFPS";

    Ref<Text> Label;

    void Awake() override;
    void Update() override;

  private:
    float elapsed_ = 0.0f;
    int frames_ = 0;
};

}  // namespace orvo
