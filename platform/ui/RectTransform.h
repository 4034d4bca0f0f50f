#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

namespace orvo {

// Layout of a widget on the 1920 x 1080 reference canvas, in canvas units (y up). The object's
// local position (x, y) is the offset of the pivot from the anchor point of the parent's rect;
// its local scale scales the rect about the pivot, so a bar with pivot (0, 0.5) grows from its
// left edge when scaled along x. With `stretch` the rect takes the parent's size instead of
// `size` (full-screen panels, backgrounds), less `insetMin` (left, bottom) and `insetMax` (right,
// top); `stretchWidth` does so for the width alone (bands across the screen).
class RectTransform : public Component {
  public:
    explicit RectTransform(Vector2 s = {100.0f, 100.0f}) : size(s) {}
    Vector2 size;
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchor{0.5f, 0.5f};
    bool stretch = false;
    bool stretchWidth = false;
    Vector2 insetMin{};
    Vector2 insetMax{};
};

}  // namespace orvo
