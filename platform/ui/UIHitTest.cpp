/*
 * Walks the widgets in drawing order, keeps the last one that catches the pointer, and then looks
 * upward from it for the selectable.
 */
#include "platform/ui/UIHitTest.h"

#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UILayout.h"

namespace orvo {

namespace {

bool CatchesPointer(const GameObject& o) {
    if (o.GetComponent<Selectable>() || o.GetComponent<ScrollRect>()) return true;
    if (const Image* image = o.GetComponent<Image>(); image && image->raycastTarget) return true;
    const Text* text = o.GetComponent<Text>();
    return text && text->raycastTarget;
}

}  // namespace

UIHitTest::Result UIHitTest::At(Vector2 canvasPoint, std::vector<const Canvas*>& scratch) {
    Result result;
    UILayout::Walk(scratch, [&](const UILayout::Node& node) {
        if (node.object->GetComponent<Canvas>()) return;
        // Both tests are needed: content scrolled out of its viewport may still have its rect
        // under the pointer, but its clip leaves the point out.
        if (!node.frame.clip.Contains(canvasPoint) || !node.frame.rect.Contains(canvasPoint))
            return;
        // Later in drawing order is in front.
        if (CatchesPointer(*node.object)) result.hit = node.object;
    });
    // The target stays null when a plain panel is hit; the hit still tells that something covers
    // the point.
    if (result.hit) result.target = result.hit->GetComponentInParent<Selectable>();
    return result;
}

}  // namespace orvo
