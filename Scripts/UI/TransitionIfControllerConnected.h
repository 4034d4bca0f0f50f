#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace orvo {

// Moves the gamepad user's selection onto `Trans` when a page opens; bound to a user-interface
// event (usually the click that opens the page).
class TransitionIfControllerConnected : public Component {
  public:
    Ref<Button> Trans;

    TransitionIfControllerConnected() {
        Expose("Transition", &TransitionIfControllerConnected::Transition);
    }

    void Transition();
};

}  // namespace orvo
