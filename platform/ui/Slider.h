#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace orvo {

// A horizontal slider with a value from 0 to 1. A change of value raises onValueChanged with the
// new value (a float argument).
class Slider : public Selectable {
public:
    static constexpr float kKeyboardStep = 0.05f;
    UIEvent onValueChanged;

    float value() const { return value_; }
    // Clamps to 0..1; raises the event only when the value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    bool OnMove(float horizontal) override;

private:
    float value_ = 1.0f;
};

}  // namespace orvo
