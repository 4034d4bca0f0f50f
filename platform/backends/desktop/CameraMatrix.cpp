/*
 * Builds one matrix that takes world points straight to clip space: the view part moves them into
 * the camera's axes, the projection part adds perspective, and the product is written column by
 * column.
 */
#include "platform/backends/desktop/CameraMatrix.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"

namespace orvo {

void CameraMatrix::ViewProjection(const Camera& camera, float aspect, float out[16]) {
    Quaternion q = camera.transform().rotation();
    Vector3 c = camera.transform().position();
    Vector3 r = q * Vector3::right();
    Vector3 u = q * Vector3::up();
    Vector3 f = q * Vector3::forward();
    // Eye space: x right, y up, and z toward the viewer: the world's forward, negated.
    float view[16] = {r.x,
                      u.x,
                      -f.x,
                      0,
                      r.y,
                      u.y,
                      -f.y,
                      0,
                      r.z,
                      u.z,
                      -f.z,
                      0,
                      -Vector3::Dot(r, c),
                      -Vector3::Dot(u, c),
                      Vector3::Dot(f, c),
                      1};
    // Near and far must differ, or the divisions below fail. With 1 and 3 the depth entries are -2
    // and -3, which put the near plane at -1 and the far plane at 1 after the divide by w.
    float n = camera.nearClipPlane;
    float fa = camera.farClipPlane;
    // Half the vertical angle sets the scale: 90 degrees gives 1. Only x is divided by the aspect.
    float t = 1.0f / std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
    float proj[16] = {t / aspect,
                      0,
                      0,
                      0,
                      0,
                      t,
                      0,
                      0,
                      0,
                      0,
                      (fa + n) / (n - fa),
                      -1,
                      0,
                      0,
                      2.0f * fa * n / (n - fa),
                      0};
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            // Projection times view, so a point meets the view first.
            for (int k = 0; k < 4; ++k) sum += proj[k * 4 + row] * view[col * 4 + k];
            out[col * 4 + row] = sum;
        }
    }
}

}  // namespace orvo
