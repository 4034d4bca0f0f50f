#pragma once

#include <vector>

#include "platform/math/Vector2.h"
#include "platform/ui/CanvasRect.h"

namespace orvo {

class Canvas;
class Selectable;

// Moving the selection between widgets by their geometry on the canvas.
class UINavigation {
  public:
    struct Candidate {
        Selectable* selectable = nullptr;
        CanvasRect rect;
    };

    // Every active, interactable, navigable widget on an active canvas, in drawing order.
    static void Collect(std::vector<Candidate>& out, std::vector<const Canvas*>& scratch);
    // The best widget in `direction` (a unit axis) from `from`: among those ahead of the edge of
    // `from`, the one most in line and nearest. None when nothing lies that way.
    static Selectable* FindNext(const CanvasRect& from, Vector2 direction,
                                const std::vector<Candidate>& candidates, const Selectable* self);
    // The widget a first navigation lands on when nothing is selected: the topmost, then the
    // leftmost.
    static Selectable* First(const std::vector<Candidate>& candidates);
};

}  // namespace orvo
