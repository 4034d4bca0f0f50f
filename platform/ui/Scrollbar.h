#pragma once

#include "platform/ui/Selectable.h"

namespace orvo {

// A vertical scroll bar; value 0 is the top, 1 the bottom.
class Scrollbar : public Selectable {
public:
    float value = 0.0f;
    float handleSize = 0.2f;
};

}  // namespace orvo
