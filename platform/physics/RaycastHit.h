#pragma once

#include "platform/math/Vector3.h"

namespace orvo {

class Collider;

// Where a ray met a collider. `collider` is valid until the end of the frame.
struct RaycastHit {
    Vector3 point{};
    Vector3 normal{};
    float distance = 0.0f;
    Collider* collider = nullptr;
};

}  // namespace orvo
