/*
 * Turns an upright capsule's radius, height and world pose into a round shape, or returns the
 * reason it cannot.
 */
#include "platform/physics/CapsuleCollider.h"

#include <cmath>

#include "platform/physics/WorldPose.h"

namespace orvo {

const char* CapsuleCollider::BuildShape(const WorldPose& pose, ColliderShape& out) const {
    if (!(radius > 0.0f) || !(height >= 0.0f))
        return "its radius is zero or negative or its height negative";
    float r = radius * std::fmax(std::fabs(pose.scale.x), std::fabs(pose.scale.z));
    float h = height * std::fabs(pose.scale.y);
    if (!(r > 0.0f)) return "its world scale is zero";
    // Radius 0.5 and height 2 at unit scale give 0.5, so the tips lie 1 from the centre.
    float halfSegment = std::fmax(h * 0.5f - r, 0.0f);
    Vector3 c = WorldCenter(pose);
    Vector3 up = WorldPose::Rotate(pose.rotation, Vector3::up());
    out.SetRound(c - up * halfSegment, c + up * halfSegment, r);
    return nullptr;
}

}  // namespace orvo
