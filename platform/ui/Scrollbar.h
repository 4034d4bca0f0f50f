#pragma once

#include "platform/math/Color.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace orvo {

// A vertical scroll bar; value 0 is the top, 1 the bottom. The game may write `value` directly;
// a drag or the wheel goes through SetValue and raises onValueChanged. Not reached by arrow-key
// navigation unless `navigable` is set again.
class Scrollbar : public Selectable {
  public:
    Scrollbar() { navigable = false; }

    float value = 0.0f;
    // The handle's share of the track, 0 to 1 (a scroll view sets it from its content).
    float handleSize = 0.2f;
    UIEvent onValueChanged;
    Color trackColor{0.1f, 0.11f, 0.14f, 0.8f};
    Color handleColor{0.7f, 0.72f, 0.78f, 1.0f};

    void SetValue(float v);
    void OnPointerDrag(Vector2 point) override;
    bool isDraggable() const override { return true; }
};

}  // namespace orvo
