#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace orvo {

// A short line on the controls for the input in use, shown in the first seconds of a player's
// first run only (the save has counted one run). It follows a switch between keyboard and gamepad.
class ControlsHint : public Component {
  public:
    Ref<Text> Label;
    std::string KeyboardText;
    std::string GamepadText;
    // Run-clock seconds the hint stays.
    float Seconds = 12.0f;

    void Start() override;
    void Update() override;

  private:
    bool firstRun_ = false;
};

}  // namespace orvo
