#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasRect.h"

namespace orvo {

// Where widgets sit. The canvas scales with the window so that a 16:9 window always shows the
// 1920 x 1080 reference canvas; other shapes widen or heighten the canvas, the scale being the
// geometric mean of the width and height ratios. Screen pixels have their origin bottom-left,
// like canvas units.
class UILayout {
  public:
    // The placement of one widget: its rect and what its children build on.
    struct Frame {
        Vector2 pivot;        // the widget's pivot point on the canvas
        Vector2 scale{1, 1};  // accumulated local scale
        CanvasRect rect;
        CanvasRect clip;  // the area the widget may draw in (scroll views clip their content)
    };
    struct Node {
        GameObject* object = nullptr;
        const Canvas* canvas = nullptr;
        Frame frame;
    };

    static float CanvasScale(int screenWidth, int screenHeight);
    // For the current Screen size.
    static float CanvasScale();
    static Vector2 CanvasSize();
    static Vector2 ScreenToCanvas(Vector2 screenPixels);
    static Vector2 CanvasToScreen(Vector2 canvasPoint);

    static Frame RootFrame();
    // The root frame of `canvas`, with its content scale.
    static Frame RootFrame(const Canvas& canvas);
    // The frame of `child` inside its parent's frame (from its RectTransform; an object without
    // one takes its parent's rect, moved by its local position).
    static Frame ChildFrame(const Frame& parent, const GameObject& child);
    // The nearest canvas at or above the object, or none.
    static const Canvas* CanvasOf(const GameObject& object);
    // The object's frame on its canvas; false when it is not inside a canvas.
    static bool FrameOf(const GameObject& object, Frame& out);

    // Active root canvases, lowest sorting order first (creation order among equals).
    static void SortedCanvases(std::vector<const Canvas*>& out);

    // Visits every active widget object in drawing order: canvases by sorting order, each tree
    // depth first, parents before children, earlier siblings first. `visit(const Node&)` is
    // called for the canvas objects too.
    template <class Visit>
    static void Walk(std::vector<const Canvas*>& scratch, Visit&& visit) {
        SortedCanvases(scratch);
        for (const Canvas* canvas : scratch) {
            Node node{&canvas->gameObject(), canvas, RootFrame(*canvas)};
            WalkFrom(node, visit);
        }
    }

  private:
    template <class Visit>
    static void WalkFrom(const Node& node, Visit& visit) {
        visit(node);
        for (Transform* child : node.object->transform().children()) {
            GameObject& o = child->gameObject();
            if (!o.activeInHierarchy() || o.isPendingDestroy()) continue;
            const Canvas* nested = o.GetComponent<Canvas>();
            Node next{&o, nested ? nested : node.canvas, ChildFrame(node.frame, o)};
            WalkFrom(next, visit);
        }
    }
};

}  // namespace orvo
