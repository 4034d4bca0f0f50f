#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace orvo {

// Gives every screen a back path: while "MenuBack" is held (Escape, Backspace, B), the screen's
// back button is selected, again on every frame of the hold. It is not pressed.
class BackButtonFunctionality : public Component {
  public:
    Ref<Button> TargetButton;

    void Update() override;
};

}  // namespace orvo
