#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace orvo {

// A perspective camera looking along its object's forward (+z). Screen coordinates are pixels
// of the current Screen size with the origin at the bottom-left corner.
class Camera : public Component {
  public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.08f, 0.09f, 0.12f, 1.0f};

    Camera();
    ~Camera() override;

    // The camera on the object tagged "MainCamera", else the first active camera; or none.
    // Walks the cameras only, not the whole scene: the player asks every physics tick.
    static Camera* main();

    // The ray from the near plane through a screen point.
    Ray ScreenPointToRay(Vector2 screenPoint) const;
    // Pixels (x, y) and the distance along the view direction (z); z <= 0 is behind the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    float aspect() const;
};

}  // namespace orvo
