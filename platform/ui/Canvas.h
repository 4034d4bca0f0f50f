#pragma once

#include "platform/core/Component.h"

namespace orvo {

// Root of a screen-space widget tree laid out on the reference canvas. Widgets outside any canvas
// are world-space (floating labels drawn at their object's projected position).
class Canvas : public Component {
public:
    static constexpr float kReferenceWidth = 1920.0f;
    static constexpr float kReferenceHeight = 1080.0f;
    int sortingOrder = 0;
};

}  // namespace orvo
