#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace orvo {

// Makes its object a moving body of the physics world. In each physics step a body that is not
// kinematic falls by gravity, moves by its velocity and is pushed out of the level geometry
// (solid colliders without a body), losing the part of its velocity that pointed into it: it
// slides along walls and rests on floors. Its own colliders are those on its object and on
// children without a body of their own.
class Rigidbody : public Component {
  public:
    ~Rigidbody() override;
    bool isKinematic = false;
    bool useGravity = true;

    Vector3 velocity() const { return velocity_; }
    // A velocity that is not finite is refused (logged once, velocity unchanged).
    void SetVelocity(Vector3 v);

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    friend class BodySolver;

    Vector3 velocity_{};
    int slot_ = -1;
    bool refusalLogged_ = false;
};

}  // namespace orvo
