#pragma once

namespace orvo {

class Camera;

// The camera's matrices in OpenGL's convention. This is where the left-handed world (z forward)
// turns into GL's right-handed eye space looking down -z.
class CameraMatrix {
  public:
    // Column-major view-projection from the camera's world placement.
    static void ViewProjection(const Camera& camera, float aspect, float out[16]);
};

}  // namespace orvo
