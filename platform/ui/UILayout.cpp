#include "platform/ui/UILayout.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace orvo {

float UILayout::CanvasScale(int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return 1.0f;
    float wide = static_cast<float>(screenWidth) / Canvas::kReferenceWidth;
    float high = static_cast<float>(screenHeight) / Canvas::kReferenceHeight;
    // The smaller ratio: the canvas is never narrower nor lower than the reference, so a layout
    // made for 1920 x 1080 fits every window shape and other shapes only add room at the sides
    // (wide windows) or above and below (tall ones).
    return std::min(wide, high);
}

float UILayout::CanvasScale() {
    return CanvasScale(Screen::width(), Screen::height());
}

Vector2 UILayout::CanvasSize() {
    float s = CanvasScale();
    return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

Vector2 UILayout::ScreenToCanvas(Vector2 screenPixels) {
    return screenPixels / CanvasScale();
}

Vector2 UILayout::CanvasToScreen(Vector2 canvasPoint) {
    return canvasPoint * CanvasScale();
}

UILayout::Frame UILayout::RootFrame() {
    Vector2 size = CanvasSize();
    Frame f;
    f.pivot = {0.0f, 0.0f};
    f.rect = {0.0f, 0.0f, size.x, size.y};
    f.clip = f.rect;
    return f;
}

UILayout::Frame UILayout::ChildFrame(const Frame& parent, const GameObject& child) {
    const Transform& t = child.transform();
    Vector3 local = t.localPosition();
    Vector3 localScale = t.localScale();
    Frame f;
    f.scale = {parent.scale.x * localScale.x, parent.scale.y * localScale.y};
    f.clip = parent.clip;
    const RectTransform* rt = child.GetComponent<RectTransform>();
    Vector2 offset{local.x * parent.scale.x, local.y * parent.scale.y};
    if (!rt) {
        f.pivot = parent.pivot + offset;
        f.rect = parent.rect;
        f.rect.x += offset.x;
        f.rect.y += offset.y;
    } else {
        Vector2 size = rt->size;
        Vector2 anchor = rt->anchor;
        Vector2 inset{};  // where the inset moves the anchor point, in the parent's units
        // The parent's size in the parent's own units, less the insets, anchored where the
        // pivot sits.
        Vector2 parentSize{
            parent.scale.x != 0.0f ? parent.rect.width / std::fabs(parent.scale.x) : 0.0f,
            parent.scale.y != 0.0f ? parent.rect.height / std::fabs(parent.scale.y) : 0.0f};
        if (rt->stretch || rt->stretchWidth) {
            size.x = parentSize.x - rt->insetMin.x - rt->insetMax.x;
            anchor.x = rt->pivot.x;
            inset.x = rt->insetMin.x * (1.0f - anchor.x) - rt->insetMax.x * anchor.x;
        }
        if (rt->stretch) {
            size.y = parentSize.y - rt->insetMin.y - rt->insetMax.y;
            anchor.y = rt->pivot.y;
            inset.y = rt->insetMin.y * (1.0f - anchor.y) - rt->insetMax.y * anchor.y;
        }
        Vector2 anchorPoint{
            parent.rect.x + anchor.x * parent.rect.width + inset.x * parent.scale.x,
            parent.rect.y + anchor.y * parent.rect.height + inset.y * parent.scale.y};
        f.pivot = anchorPoint + offset;
        float w = size.x * f.scale.x;
        float h = size.y * f.scale.y;
        float x0 = f.pivot.x - rt->pivot.x * w;
        float y0 = f.pivot.y - rt->pivot.y * h;
        // A negative scale mirrors the rect; it still covers the same area.
        f.rect = {w < 0.0f ? x0 + w : x0, h < 0.0f ? y0 + h : y0, std::fabs(w), std::fabs(h)};
    }
    if (child.GetComponent<ScrollRect>()) f.clip = f.clip.Intersect(f.rect);
    return f;
}

const Canvas* UILayout::CanvasOf(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        if (const Canvas* c = t->gameObject().GetComponent<Canvas>()) return c;
    }
    return nullptr;
}

bool UILayout::FrameOf(const GameObject& object, Frame& out) {
    // The chain from the object up; the outermost canvas on it is where the layout starts, as
    // in the drawing walk.
    constexpr int kMaxDepth = 64;
    const GameObject* chain[kMaxDepth];
    int depth = 0;
    int canvasAt = -1;
    for (const Transform* t = &object.transform(); t && depth < kMaxDepth; t = t->parent()) {
        // Overwritten at each canvas met on the way up, so it ends at the outermost one found.
        if (t->gameObject().GetComponent<Canvas>()) canvasAt = depth;
        chain[depth++] = &t->gameObject();
    }
    if (canvasAt < 0) return false;
    Frame f = RootFrame();
    // Starts one below the canvas, whose own frame is the root frame, and goes down to the object
    // at index 0.
    for (int i = canvasAt - 1; i >= 0; --i) f = ChildFrame(f, *chain[i]);
    out = f;
    return true;
}

void UILayout::SortedCanvases(std::vector<const Canvas*>& out) {
    out.clear();
    for (const Canvas* c : Canvas::All()) {
        const GameObject& o = c->gameObject();
        if (!o.activeInHierarchy() || o.isPendingDestroy()) continue;
        const Transform* parent = o.transform().parent();
        if (parent && CanvasOf(parent->gameObject())) continue;  // drawn with its outer canvas
        out.push_back(c);
    }
    // A stable insertion sort: a handful of canvases, and unlike std::stable_sort it takes no
    // temporary buffer from the heap in every frame's pointer hit test.
    for (size_t i = 1; i < out.size(); ++i) {
        const Canvas* c = out[i];
        size_t j = i;
        for (; j > 0 && c->sortingOrder < out[j - 1]->sortingOrder; --j) out[j] = out[j - 1];
        out[j] = c;
    }
}

}  // namespace orvo
