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
        return position + Rotate(rotation, Vector3::Scale(scale, local));
    }
    // The local right, up and forward directions in world space.
    void Axes(Vector3 (&out)[3]) const;

    // The same arithmetic as Quaternion * Vector3, inlined for the per-step paths.
    static Vector3 Rotate(Quaternion q, Vector3 v) {
        Vector3 u{q.x, q.y, q.z};
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * q.w + Vector3::Cross(u, t);
    }
};

inline void WorldPose::Axes(Vector3 (&out)[3]) const {
    const Quaternion& q = rotation;
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    out[0] = {1.0f - 2.0f * (yy + zz), 2.0f * (xy + wz), 2.0f * (xz - wy)};
    out[1] = {2.0f * (xy - wz), 1.0f - 2.0f * (xx + zz), 2.0f * (yz + wx)};
    out[2] = {2.0f * (xz + wy), 2.0f * (yz - wx), 1.0f - 2.0f * (xx + yy)};
}

}  // namespace orvo
