#pragma once

#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"
#include "platform/physics/ColliderShape.h"

namespace orvo {

// How far one shape sinks into another and which way it must move to come free.
struct Contact {
    Vector3 normal{};    // unit direction that moves the first shape out of the second
    float depth = 0.0f;  // distance to move along `normal`; above 0 when the shapes overlap
};

// Exact overlap and penetration tests between collider shapes, and ray tests.
namespace shape_queries {

// Fills `out` and returns true when `a` and `b` overlap.
bool Penetration(const ColliderShape& a, const ColliderShape& b, Contact& out);
bool Overlaps(const ColliderShape& a, const ColliderShape& b);

// Distance along the ray to where it enters the shape, if it does within maxDistance. A ray
// that starts inside the shape does not hit it.
bool Raycast(const ColliderShape& s, const Ray& ray, float maxDistance, float& distance,
             Vector3& normal);

// Closest points between the segments p1-q1 and p2-q2.
void ClosestPointsOfSegments(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, Vector3& c1,
                             Vector3& c2);

}  // namespace shape_queries
}  // namespace orvo
