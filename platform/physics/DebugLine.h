#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace orvo {

// One world-space line segment of a debug overlay.
struct DebugLine {
    Vector3 from{};
    Vector3 to{};
    Color color{};
};

}  // namespace orvo
