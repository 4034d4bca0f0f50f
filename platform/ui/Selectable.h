#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/ui/SelectableColors.h"

namespace orvo {

// A widget that the event system can select (buttons, sliders). Arrow keys and the d-pad move the
// selection between selectable widgets; Enter or A submits the selected one.
class Selectable : public Component {
  public:
    bool interactable = true;
    // Whether arrow keys and the d-pad can move the selection onto this widget.
    bool navigable = true;
    SelectableColors colors;

    // Makes this the event system's current selection.
    void Select();
    bool IsSelected() const;
    // Hover and press state for drawing, kept by the event system.
    bool hovered = false;
    bool pressed = false;

    // Submit (Enter/A) or a click on this widget.
    virtual void OnSubmit() {}
    // Left/right on a selected widget (sliders move); returns true when consumed.
    virtual bool OnMove(float /*horizontal*/) { return false; }
    // The pointer pressed or dragged at `point`, in 0..1 of the widget's rect (y up).
    virtual void OnPointerDrag(Vector2 /*point*/) {}
    // Whether a press on this widget starts a drag (sliders, scroll bars) rather than a click.
    virtual bool isDraggable() const { return false; }
};

}  // namespace orvo
