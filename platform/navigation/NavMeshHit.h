#pragma once

#include <limits>

#include "platform/math/Vector3.h"

namespace orvo {

// The answer of a nearest-point query on the walkable surface.
struct NavMeshHit {
    Vector3 position{};
    Vector3 normal{0.0f, 1.0f, 0.0f};
    float distance = std::numeric_limits<float>::infinity();
    bool hit = false;
};

}  // namespace orvo
