#include "platform/physics/SphereCollider.h"

#include <cmath>

#include "platform/physics/WorldPose.h"

namespace orvo {

const char* SphereCollider::BuildShape(const WorldPose& pose, ColliderShape& out) const {
    if (!(radius > 0.0f)) return "its radius is zero or negative";
    float scale = std::fmax(std::fabs(pose.scale.x),
                            std::fmax(std::fabs(pose.scale.y), std::fabs(pose.scale.z)));
    float r = radius * scale;
    if (!(r > 0.0f)) return "its world scale is zero";
    Vector3 c = WorldCenter(pose);
    out = ColliderShape::Round(c, c, r);
    return nullptr;
}

}  // namespace orvo
