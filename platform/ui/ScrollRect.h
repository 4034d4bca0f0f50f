#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"

namespace orvo {

// A scroll view: its own rect is the viewport that clips its children, `content` (a child laid
// out from the viewport's top, anchor and pivot at y = 1) moves up as the scroll bar's value
// goes from 0 to 1, and the wheel over the viewport moves the bar.
class ScrollRect : public Component {
  public:
    Ref<RectTransform> content;
    Ref<Scrollbar> verticalScrollbar;
    // Share of the overflow scrolled per wheel notch.
    float wheelStep = 0.1f;

    // How far the content reaches below the viewport, in canvas units (0 when it fits).
    float Overflow() const;
    // Scrolls by wheel notches (positive: toward the top).
    void Scroll(float notches);
    void Update() override;
};

}  // namespace orvo
