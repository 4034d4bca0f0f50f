#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace orvo {

class Camera;

// The volume a perspective camera sees, as six inward-facing planes in world terms, with the
// camera's position and view direction for depth and size on screen. Spheres that lie wholly
// outside one plane cannot show and are not drawn.
class ViewFrustum {
  public:
    ViewFrustum() = default;
    // A camera at `position` turned by `rotation`, with a vertical field of view in degrees and
    // width over height `aspect`.
    ViewFrustum(Vector3 position, Quaternion rotation, float fieldOfView, float aspect,
                float nearPlane, float farPlane);
    static ViewFrustum Of(const Camera& camera, float aspect);

    // True unless the sphere is certainly out of view (a sphere near a corner may pass).
    bool Intersects(Vector3 centre, float radius) const;
    // Distance along the view direction; negative behind the camera.
    float Depth(Vector3 point) const { return Vector3::Dot(point - position_, forward_); }
    // Pixels on a screen `screenHeight` pixels high covered by one world unit at `depth`.
    float PixelsPerUnit(float depth, float screenHeight) const;

    Vector3 position() const { return position_; }
    Vector3 forward() const { return forward_; }
    // Lowers the far plane (fog hiding what lies beyond); never raises it.
    void LimitFar(float distance);

  private:
    struct Plane {
        Vector3 normal;  // toward the inside
        float offset = 0.0f;
        float Distance(Vector3 p) const { return Vector3::Dot(normal, p) + offset; }
    };
    static constexpr int kNear = 4;
    static constexpr int kFar = 5;
    Plane planes_[6];
    Vector3 position_{};
    Vector3 forward_{0.0f, 0.0f, 1.0f};
    float tanHalfFov_ = 1.0f;
    float far_ = 1000.0f;
};

}  // namespace orvo
