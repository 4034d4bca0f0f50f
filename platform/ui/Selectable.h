#pragma once

#include "platform/core/Component.h"

namespace orvo {

// A widget that the event system can select (buttons, sliders). Arrow keys and the d-pad move the
// selection between selectable widgets; Enter or A submits the selected one.
class Selectable : public Component {
public:
    bool interactable = true;

    // Makes this the event system's current selection.
    void Select();
    bool IsSelected() const;
    // Hover and selection state for drawing.
    bool hovered = false;

    // Submit (Enter/A) or a click on this widget.
    virtual void OnSubmit() {}
    // Left/right on a selected widget (sliders move); returns true when consumed.
    virtual bool OnMove(float /*horizontal*/) { return false; }
};

}  // namespace orvo
