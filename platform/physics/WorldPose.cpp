/*
 * Composes a transform's world position, rotation and scale by collecting its parents in a fixed
 * array and then applying the local values from the root down. A pose can also be checked for
 * infinite or NaN components.
 */
#include "platform/physics/WorldPose.h"

#include <cmath>

#include "platform/core/Transform.h"

namespace orvo {

WorldPose WorldPose::Of(const Transform& t) {
    if (!t.parent()) return {t.localPosition(), t.localRotation(), t.localScale()};
    constexpr int kMaxDepth = 64;
    const Transform* chain[kMaxDepth];
    int depth = 0;
    for (const Transform* p = &t; p; p = p->parent()) {
        if (depth == kMaxDepth) {
            // Deeper than any authored hierarchy: fall back to the transform's own walk.
            return {t.position(), t.rotation(), t.lossyScale()};
        }
        chain[depth++] = p;
    }
    const Transform* root = chain[depth - 1];
    WorldPose pose{root->localPosition(), root->localRotation(), root->localScale()};
    for (int i = depth - 2; i >= 0; --i) {
        const Transform* child = chain[i];
        // Position comes first because TransformPoint must still see the parent's rotation and
        // scale. Under an unrotated parent at x = 10 with scale 2, a child at local x = 3 lands at
        // 10 + 2 * 3 = 16.
        pose.position = pose.TransformPoint(child->localPosition());
        pose.rotation = pose.rotation * child->localRotation();
        pose.scale = Vector3::Scale(pose.scale, child->localScale());
    }
    return pose;
}

bool WorldPose::isFinite() const {
    return std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z) &&
           std::isfinite(rotation.x) && std::isfinite(rotation.y) && std::isfinite(rotation.z) &&
           std::isfinite(rotation.w) && std::isfinite(scale.x) && std::isfinite(scale.y) &&
           std::isfinite(scale.z);
}

}  // namespace orvo
