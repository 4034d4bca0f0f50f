/*
 * Turns a box collider's local size and its object's pose into an oriented world-space box, or
 * returns the reason it cannot.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/physics/WorldPose.h"

namespace orvo {

const char* BoxCollider::BuildShape(const WorldPose& pose, ColliderShape& out) const {
    if (!(size.x > 0.0f && size.y > 0.0f && size.z > 0.0f)) return "its size is zero or negative";
    // A mirrored scale still gives positive halves: size 2 at scale -3 gives 3.
    Vector3 half{std::fabs(pose.scale.x * size.x) * 0.5f, std::fabs(pose.scale.y * size.y) * 0.5f,
                 std::fabs(pose.scale.z * size.z) * 0.5f};
    if (!(half.x > 0.0f && half.y > 0.0f && half.z > 0.0f)) return "its world scale is zero";
    Vector3 axes[3];
    pose.Axes(axes);
    out.SetBox(WorldCenter(pose), axes, half);
    return nullptr;
}

}  // namespace orvo
