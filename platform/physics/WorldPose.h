#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace orvo {

class Transform;

// World position, rotation and scale of a transform, composed in one walk up the parents.
// Gives exactly what Transform::position(), rotation() and lossyScale() give, at a cost linear
// in the depth instead of quadratic.
struct WorldPose {
    Vector3 position{};
    Quaternion rotation{};
    Vector3 scale{1.0f, 1.0f, 1.0f};

    static WorldPose Of(const Transform& t);
    bool isFinite() const;
    // A point given in the transform's local space, in world space.
    Vector3 TransformPoint(Vector3 local) const {
        return position + rotation * Vector3::Scale(scale, local);
    }
};

}  // namespace orvo
