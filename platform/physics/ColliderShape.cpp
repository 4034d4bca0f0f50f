/*
 * Fills a world shape as an oriented box or as a segment with a radius, and derives its
 * world-aligned bounds in the same call so the two agree.
 */
#include "platform/physics/ColliderShape.h"

#include <cmath>

namespace orvo {

void ColliderShape::SetBox(Vector3 boxCenter, const Vector3 (&boxAxes)[3], Vector3 half) {
    kind = Kind::Box;
    center = boxCenter;
    for (int i = 0; i < 3; ++i) axes[i] = boxAxes[i];
    halfSize = half;
    segmentA = segmentB = boxCenter;
    radius = 0.0f;
    // Extent along a world axis: the sum of the box axes' reach along it.
    auto reach = [&](float a0, float a1, float a2) {
        return std::fabs(a0) * half.x + std::fabs(a1) * half.y + std::fabs(a2) * half.z;
    };
    // Half sizes of 1 turned 45 degrees about y reach about 1.414 along x and z, and 1 along y.
    Vector3 extent{reach(boxAxes[0].x, boxAxes[1].x, boxAxes[2].x),
                   reach(boxAxes[0].y, boxAxes[1].y, boxAxes[2].y),
                   reach(boxAxes[0].z, boxAxes[1].z, boxAxes[2].z)};
    bounds = Bounds::FromMinMax(boxCenter - extent, boxCenter + extent);
}

void ColliderShape::SetRound(Vector3 a, Vector3 b, float r) {
    kind = Kind::Round;
    center = (a + b) * 0.5f;
    segmentA = a;
    segmentB = b;
    radius = r;
    // Only the size is cleared; the box axes keep their former values, which a round shape does
    // not use.
    halfSize = {};
    Vector3 lo{a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
    Vector3 hi{a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
    Vector3 reach{r, r, r};
    bounds = Bounds::FromMinMax(lo - reach, hi + reach);
}

}  // namespace orvo
