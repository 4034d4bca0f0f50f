#pragma once

#include "platform/core/Component.h"

namespace orvo {

// Gives gamepad users a selection on every screen: while the gamepad scheme is in use (not on
// phones) and nothing is selected, or the selection is hidden or removed, the button on this
// object is selected.
class SelectIfControllerConnected : public Component {
  public:
    void Update() override;
};

}  // namespace orvo
