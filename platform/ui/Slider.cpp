/*
 * Drags and key steps both end in SetValue, which clamps to 0..1 and notifies only on a real
 * change.
 */
#include "platform/ui/Slider.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace orvo {

void Slider::SetValue(float v) {
    if (std::isnan(v)) return;
    float clamped = Mathf::Clamp01(v);
    if (clamped == value_) return;
    value_ = clamped;
    onValueChanged.Invoke(OperationArg{value_});
}

void Slider::SetValueWithoutNotify(float v) {
    if (!std::isnan(v)) value_ = Mathf::Clamp01(v);
}

void Slider::OnPointerDrag(Vector2 point) {
    if (interactable) SetValue(point.x);
}

bool Slider::OnMove(float horizontal) {
    if (!interactable || horizontal == 0.0f) return false;
    // From 0.98 a step right asks for 1.03 and lands on 1; the next step changes nothing yet is
    // still consumed.
    SetValue(value_ + (horizontal > 0.0f ? kKeyboardStep : -kKeyboardStep));
    return true;
}

}  // namespace orvo
