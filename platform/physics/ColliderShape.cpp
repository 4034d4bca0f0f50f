#include "platform/physics/ColliderShape.h"

#include <cmath>

namespace orvo {

ColliderShape ColliderShape::Box(Vector3 center, const Vector3 (&axes)[3], Vector3 halfSize) {
    ColliderShape s;
    s.kind = Kind::Box;
    s.center = center;
    for (int i = 0; i < 3; ++i) s.axes[i] = axes[i];
    s.halfSize = halfSize;
    s.segmentA = s.segmentB = center;
    // Extent along a world axis: the sum of the box axes' reach along it.
    auto reach = [&](float a0, float a1, float a2) {
        return std::fabs(a0) * halfSize.x + std::fabs(a1) * halfSize.y + std::fabs(a2) * halfSize.z;
    };
    Vector3 extent{reach(axes[0].x, axes[1].x, axes[2].x), reach(axes[0].y, axes[1].y, axes[2].y),
                   reach(axes[0].z, axes[1].z, axes[2].z)};
    s.bounds = Bounds::FromMinMax(center - extent, center + extent);
    return s;
}

ColliderShape ColliderShape::Round(Vector3 a, Vector3 b, float radius) {
    ColliderShape s;
    s.kind = Kind::Round;
    s.center = (a + b) * 0.5f;
    s.segmentA = a;
    s.segmentB = b;
    s.radius = radius;
    Vector3 lo{std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)};
    Vector3 hi{std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)};
    Vector3 r{radius, radius, radius};
    s.bounds = Bounds::FromMinMax(lo - r, hi + r);
    return s;
}

}  // namespace orvo
