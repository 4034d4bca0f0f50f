/*
 * Turns a collider's world shape into line segments for a debug overlay, added after whatever the
 * caller's list already holds. The shape's kind picks the path: a box is drawn from its centre,
 * axes and half sizes, a round shape from its segment and radius. Both read world-space values, so
 * no pose is applied here.
 */
#include "platform/physics/ShapeOutline.h"
#include "platform/math/Mathf.h"

#include <cmath>

namespace orvo {

namespace {

constexpr int kRingSegments = 16;

// `u` and `v` must be perpendicular unit vectors, or the ring comes out skewed or stretched.
void AppendRing(Vector3 center, Vector3 u, Vector3 v, float radius, Color color,
                std::vector<DebugLine>& out) {
    constexpr float kStep = 6.2831853f / kRingSegments;
    Vector3 previous = center + u * radius;
    // Runs up to and including 16: steps of 22.5 degrees, the last of which closes the ring at its
    // start.
    for (int i = 1; i <= kRingSegments; ++i) {
        float a = kStep * static_cast<float>(i);
        Vector3 next = center + (u * Mathf::Cos(a) + v * Mathf::Sin(a)) * radius;
        out.push_back({previous, next, color});
        previous = next;
    }
}

void AppendBox(const ColliderShape& s, Color color, std::vector<DebugLine>& out) {
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of `i` pick the side on x, y and z: corner 5 (binary 101) lies at +x,
        // -y, +z.
        float x = (i & 1) ? s.halfSize.x : -s.halfSize.x;
        float y = (i & 2) ? s.halfSize.y : -s.halfSize.y;
        float z = (i & 4) ? s.halfSize.z : -s.halfSize.z;
        corners[i] = s.center + s.axes[0] * x + s.axes[1] * y + s.axes[2] * z;
    }
    // Corners that differ in exactly one bit share an edge.
    for (int i = 0; i < 8; ++i) {
        for (int bit = 1; bit < 8; bit <<= 1) {
            // Drawn only from the corner whose bit is clear, so each edge appears once: 8 * 3 / 2
            // = 12.
            if (!(i & bit)) out.push_back({corners[i], corners[i | bit], color});
        }
    }
}

void AppendRound(const ColliderShape& s, Color color, std::vector<DebugLine>& out) {
    Vector3 axis = s.segmentB - s.segmentA;
    // A sphere's segment has no direction to normalize, so world up stands in.
    Vector3 up = axis.sqrMagnitude() > 1e-10f ? axis.normalized() : Vector3::up();
    // The cross product with world up shrinks to nothing as the axis nears vertical; an upright
    // capsule (`up.y` = 1) therefore crosses with right.
    Vector3 side = std::fabs(up.y) < 0.9f ? Vector3::Cross(up, Vector3::up()).normalized()
                                          : Vector3::Cross(up, Vector3::right()).normalized();
    Vector3 third = Vector3::Cross(up, side);
    for (Vector3 end : {s.segmentA, s.segmentB}) {
        AppendRing(end, side, third, s.radius, color, out);
        // Full circles, so on a capsule the inner half of each runs inside the outline.
        AppendRing(end, side, up, s.radius, color, out);
        AppendRing(end, third, up, s.radius, color, out);
    }
    if (axis.sqrMagnitude() <= 1e-10f) return;
    for (Vector3 d : {side, -side, third, -third}) {
        out.push_back({s.segmentA + d * s.radius, s.segmentB + d * s.radius, color});
    }
}

}  // namespace

void AppendShapeOutline(const ColliderShape& shape, Color color, std::vector<DebugLine>& out) {
    if (shape.kind == ColliderShape::Kind::Box) {
        AppendBox(shape, color, out);
    } else {
        AppendRound(shape, color, out);
    }
}

}  // namespace orvo
