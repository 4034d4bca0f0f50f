/*
 * Turns a camera's pose and lens into six planes whose signed distance is positive inside, then
 * tests spheres against them and converts depth into size on screen. The constructor sets planes,
 * tangent and far distance together; after that LimitFar can only pull the far plane nearer.
 */
#include "platform/render/ViewFrustum.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"

namespace orvo {

ViewFrustum::ViewFrustum(Vector3 position, Quaternion rotation, float fieldOfView, float aspect,
                         float nearPlane, float farPlane)
    : position_(position), far_(farPlane) {
    Vector3 right = rotation * Vector3::right();
    Vector3 up = rotation * Vector3::up();
    forward_ = rotation * Vector3::forward();
    tanHalfFov_ = Mathf::Tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    float tanHalfWide = tanHalfFov_ * aspect;
    // Each side plane holds the camera position; its inward normal leans from the side's
    // direction toward the view direction by the half angle.
    auto side = [&](Vector3 outward, float tanHalf) {
        // With a 90 degree view and aspect 1 the tangent is 1, so the right side gives forward
        // minus right: a point as far right as it is ahead lies exactly on the plane.
        Vector3 n = (forward_ * tanHalf - outward).normalized();
        return Plane{n, -Vector3::Dot(n, position_)};
    };
    planes_[0] = side(right, tanHalfWide);
    planes_[1] = side(-right, tanHalfWide);
    planes_[2] = side(up, tanHalfFov_);
    planes_[3] = side(-up, tanHalfFov_);
    planes_[kNear] = {forward_, -Vector3::Dot(forward_, position_) - nearPlane};
    planes_[kFar] = {-forward_, Vector3::Dot(forward_, position_) + farPlane};
}

ViewFrustum ViewFrustum::Of(const Camera& camera, float aspect) {
    const Transform& t = camera.transform();
    return {t.position(),         t.rotation(),
            camera.fieldOfView,   aspect > 0.0f ? aspect : 1.0f,
            camera.nearClipPlane, camera.farClipPlane};
}

void ViewFrustum::LimitFar(float distance) {
    if (distance >= far_) return;
    far_ = distance;
    // The normal stays the same, so moving the plane needs only a new offset.
    planes_[kFar].offset = Vector3::Dot(forward_, position_) + distance;
}

bool ViewFrustum::Intersects(Vector3 centre, float radius) const {
    for (const Plane& p : planes_) {
        // Unit normals make this distance comparable with a radius in world units.
        if (p.Distance(centre) < -radius) return false;
    }
    return true;
}

float ViewFrustum::PixelsPerUnit(float depth, float screenHeight) const {
    if (depth <= 0.0f) return 0.0f;
    return 0.5f * screenHeight / (tanHalfFov_ * depth);
}

}  // namespace orvo
