#pragma once

#include "platform/math/Color.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace orvo {

// A horizontal slider with a value from 0 to 1. A change of value raises onValueChanged with the
// new value (a float argument). The pointer drags it; left and right move it while selected.
class Slider : public Selectable {
  public:
    static constexpr float kKeyboardStep = 0.05f;
    UIEvent onValueChanged;
    Color backgroundColor{0.12f, 0.13f, 0.17f, 0.9f};
    Color fillColor{0.25f, 0.75f, 0.95f, 1.0f};
    Color handleColor{0.95f, 0.95f, 0.97f, 1.0f};

    float value() const { return value_; }
    // Clamps to 0..1; raises the event only when the value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    bool OnMove(float horizontal) override;
    void OnPointerDrag(Vector2 point) override;
    bool isDraggable() const override { return true; }

  private:
    float value_ = 1.0f;
};

}  // namespace orvo
