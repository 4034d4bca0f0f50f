#include "platform/ui/Scrollbar.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace orvo {

void Scrollbar::SetValue(float v) {
    if (std::isnan(v)) return;
    float clamped = Mathf::Clamp01(v);
    if (clamped == value) return;
    value = clamped;
    onValueChanged.Invoke(OperationArg{value});
}

void Scrollbar::OnPointerDrag(Vector2 point) {
    if (!interactable) return;
    // The handle's centre follows the pointer; y runs up while the value runs down.
    float handle = Mathf::Clamp01(handleSize);
    float travel = 1.0f - handle;
    if (travel <= 0.0f) return;
    SetValue((1.0f - point.y - handle * 0.5f) / travel);
}

}  // namespace orvo
