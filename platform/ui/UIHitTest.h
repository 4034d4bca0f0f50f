#pragma once

#include <vector>

#include "platform/math/Vector2.h"

namespace orvo {

class Canvas;
class GameObject;
class Selectable;

// Which widget the pointer is over: the topmost pointer-catching widget (an image, a selectable,
// a scroll view, or a label that asks for it) at a canvas point, inside its clip area. The
// selectable that handles it is that widget or its nearest selectable parent, so a click on a
// button's label reaches the button and a panel in front of a button blocks it.
class UIHitTest {
  public:
    struct Result {
        GameObject* hit = nullptr;
        Selectable* target = nullptr;
    };
    static Result At(Vector2 canvasPoint, std::vector<const Canvas*>& scratch);
};

}  // namespace orvo
