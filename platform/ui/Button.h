#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace orvo {

// A button: a click (mouse, or submit while selected) runs onClick when it is interactable and
// active.
class Button : public Selectable {
  public:
    UIEvent onClick;

    // Presses the button as a click would; false when it is not interactable or not active.
    bool Click();
    void OnSubmit() override { Click(); }
};

}  // namespace orvo
