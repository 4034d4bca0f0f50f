#pragma once

#include <cstdint>

#include "platform/math/Vector3.h"
#include "platform/physics/Bounds.h"

namespace orvo {

// A collider as it stands in the world. Boxes are oriented boxes; spheres and capsules are both
// "round" shapes: every point within `radius` of the segment from segmentA to segmentB (the
// two ends are the same point for a sphere).
struct ColliderShape {
    enum class Kind : uint8_t { Box, Round };

    Kind kind = Kind::Box;
    Vector3 center{};
    // Box only: the unit axes and half the size along each.
    Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
    Vector3 halfSize{};
    // Round only.
    Vector3 segmentA{};
    Vector3 segmentB{};
    float radius = 0.0f;
    Bounds bounds;

    void SetBox(Vector3 boxCenter, const Vector3 (&boxAxes)[3], Vector3 half);
    void SetRound(Vector3 a, Vector3 b, float r);

    void Translate(Vector3 offset) {
        center += offset;
        segmentA += offset;
        segmentB += offset;
        bounds.Translate(offset);
    }
    // The point expressed in the box's own frame (box only).
    Vector3 ToBoxLocal(Vector3 world) const {
        Vector3 d = world - center;
        return {Vector3::Dot(d, axes[0]), Vector3::Dot(d, axes[1]), Vector3::Dot(d, axes[2])};
    }
    Vector3 FromBoxLocalDirection(Vector3 local) const {
        return axes[0] * local.x + axes[1] * local.y + axes[2] * local.z;
    }
};

}  // namespace orvo
