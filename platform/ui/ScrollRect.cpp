/*
 * Ties the content's offset to the vertical scroll bar. Scroll only changes the bar's value, and
 * Update turns that value into a position, so the wheel and a dragged bar take the same path.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"

namespace orvo {

// Height hidden beyond the viewport: content 1000 high at scale 1 in a viewport of 400 gives 600,
// and content that fits gives 0.
float ScrollRect::Overflow() const {
    const RectTransform* viewport = GetComponent<RectTransform>();
    const RectTransform* c = content.get();
    if (!viewport || !c) return 0.0f;
    float extra = c->size.y * c->transform().localScale().y - viewport->size.y;
    return extra > 0.0f ? extra : 0.0f;
}

void ScrollRect::Scroll(float notches) {
    Scrollbar* bar = verticalScrollbar.get();
    if (!bar || !bar->interactable) return;
    float overflow = Overflow();
    const RectTransform* viewport = GetComponent<RectTransform>();
    // Also keeps the division below from dividing by zero.
    if (overflow <= 0.0f || !viewport) return;
    // A notch moves a fixed share of the viewport, whatever the length of the list.
    float step = wheelStep * viewport->size.y / overflow;
    bar->SetValue(bar->value - notches * step);
}

void ScrollRect::Update() {
    RectTransform* c = content.get();
    if (!c) return;
    Scrollbar* bar = verticalScrollbar.get();
    float value = bar ? Mathf::Clamp01(bar->value) : 0.0f;
    const RectTransform* viewport = GetComponent<RectTransform>();
    if (bar && viewport && c->size.y > 0.0f) {
        bar->handleSize =
            Mathf::Clamp01(viewport->size.y / (c->size.y * c->transform().localScale().y));
    }
    Vector3 p = c->transform().localPosition();
    // With an overflow of 600, a value of 0.5 sets y to 300.
    p.y = value * Overflow();
    c->transform().SetLocalPosition(p);
}

}  // namespace orvo
