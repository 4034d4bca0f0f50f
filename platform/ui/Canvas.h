#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace orvo {

// Root of a screen-space widget tree laid out on the reference canvas. Widgets outside any canvas
// are world-space (floating labels drawn at their object's projected position). Canvases with a
// higher sorting order draw on top and take the pointer first.
class Canvas : public Component {
  public:
    static constexpr float kReferenceWidth = 1920.0f;
    static constexpr float kReferenceHeight = 1080.0f;
    int sortingOrder = 0;
    // The canvas's widgets are laid out on a canvas this many times smaller than the window's
    // and drawn this many times larger, so they all grow (or shrink, below 1) while those
    // anchored to an edge stay on it.
    float contentScale = 1.0f;

    Canvas();
    ~Canvas() override;
    // Every live canvas in creation order (drawing and pointer tests filter and sort them).
    static const std::vector<Canvas*>& All();
};

}  // namespace orvo
