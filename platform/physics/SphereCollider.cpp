/*
 * Turns a sphere's radius and its object's world pose into a round collision shape, or returns the
 * reason why it has none.
 */
#include "platform/physics/SphereCollider.h"

#include <cmath>

#include "platform/physics/WorldPose.h"

namespace orvo {

const char* SphereCollider::BuildShape(const WorldPose& pose, ColliderShape& out) const {
    // Written as a negated comparison so that a NaN radius is refused too.
    if (!(radius > 0.0f)) return "its radius is zero or negative";
    float sx = std::fabs(pose.scale.x), sy = std::fabs(pose.scale.y), sz = std::fabs(pose.scale.z);
    float scale = sx > sy ? (sx > sz ? sx : sz) : (sy > sz ? sy : sz);
    float r = radius * scale;
    if (!(r > 0.0f)) return "its world scale is zero";
    Vector3 c = WorldCenter(pose);
    out.SetRound(c, c, r);
    return nullptr;
}

}  // namespace orvo
