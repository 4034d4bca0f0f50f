/*
 * Ties a body's registration in the physics world to its enabled state, with the destructor as a
 * fallback, and keeps non-finite values out of its velocity.
 */
#include "platform/physics/Rigidbody.h"

#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"

namespace orvo {

Rigidbody::~Rigidbody() {
    // At process exit the world may already be gone, so alive() is asked before Get().
    if (slot_ >= 0 && PhysicsWorld::alive()) PhysicsWorld::Get().Unregister(*this);
}

void Rigidbody::SetVelocity(Vector3 v) {
    if (!(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z))) {
        if (!refusalLogged_) {
            refusalLogged_ = true;
            Debug::LogWarning("Rigidbody on '" + gameObject().name +
                              "' refused a velocity that is not finite");
        }
        return;
    }
    velocity_ = v;
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().Register(*this);
}

void Rigidbody::OnDisable() {
    if (slot_ >= 0) PhysicsWorld::Get().Unregister(*this);
}

}  // namespace orvo
