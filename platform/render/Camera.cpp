/*
 * Keeps a list of the live cameras, from which main() picks one, and converts between screen
 * pixels and world space. ScreenPointToRay and WorldToScreenPoint are opposite mappings, so both
 * must use the same field of view and aspect.
 */
#include "platform/render/Camera.h"

#include <cmath>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/math/Mathf.h"

namespace orvo {

namespace {
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera::Camera() {
    Registry().push_back(this);
}

Camera::~Camera() {
    // Without this, main() would follow a pointer to a destroyed camera.
    std::erase(Registry(), this);
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : Registry()) {
        const GameObject& o = c->gameObject();
        if (!o.activeInHierarchy() || o.isPendingDestroy()) continue;
        if (o.CompareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

float Camera::aspect() const {
    int h = Screen::height();
    return h > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(h) : 1.0f;
}

Ray Camera::ScreenPointToRay(Vector2 screenPoint) const {
    float w = static_cast<float>(Screen::width());
    float h = static_cast<float>(Screen::height());
    // Maps pixels to -1..1 across the screen: x = 200 of 800 gives -0.5. A screen without size
    // gives the centre.
    float ndcX = w > 0 ? 2.0f * screenPoint.x / w - 1.0f : 0.0f;
    float ndcY = h > 0 ? 2.0f * screenPoint.y / h - 1.0f : 0.0f;
    float tanHalf = Mathf::Tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    Vector3 local{ndcX * tanHalf * aspect(), ndcY * tanHalf, 1.0f};
    Quaternion rot = transform().rotation();
    Vector3 dir = (rot * local).normalized();
    // Dividing by the cosine between the ray and forward starts slanted rays on the flat near
    // plane: 0.3 at a cosine of 0.8 becomes 0.375 along the ray.
    Vector3 origin = transform().position() +
                     dir * (nearClipPlane / Vector3::Dot(dir, rot * Vector3::forward()));
    return Ray(origin, dir);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Quaternion inv = Quaternion::Inverse(transform().rotation());
    Vector3 local = inv * (world - transform().position());
    // At or behind the camera plane the divisions below would blow up or mirror the point, so
    // callers must check z before using x and y.
    if (local.z <= 1e-6f) return {0.0f, 0.0f, local.z};
    float tanHalf = Mathf::Tan(fieldOfView * 0.5f * Mathf::Deg2Rad);
    float ndcX = local.x / (local.z * tanHalf * aspect());
    float ndcY = local.y / (local.z * tanHalf);
    return {(ndcX + 1.0f) * 0.5f * static_cast<float>(Screen::width()),
            (ndcY + 1.0f) * 0.5f * static_cast<float>(Screen::height()), local.z};
}

}  // namespace orvo
