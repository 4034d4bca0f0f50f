#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace orvo {

// Makes its object a moving body of the physics world. In each physics step a body that is not
// kinematic falls by gravity, moves by its velocity and is pushed out of the level geometry
// (solid colliders without a body), losing the part of its velocity that pointed into it: it
// slides along walls and rests on floors. Its own colliders are those on its object and on
// children without a body of their own.
//
// Solid colliders of two bodies push each other apart in the same step: the overlap is removed
// by moving both bodies along the contact normal, the lighter one further (each moves by the
// overlap times the other's share of the total mass), and each loses the part of its velocity
// that closed the gap. A kinematic body pushes others out of its way but is never moved; level
// geometry is never moved either. A crowd pressing on one point thus jams around it rather than
// stacking, also when its members are moved by code or have their velocity cleared every tick:
// the separation works on positions, not only on velocities. Layers that ignore each other do not
// push.
class Rigidbody : public Component {
  public:
    ~Rigidbody() override;
    bool isKinematic = false;
    bool useGravity = true;
    // Weighs the push between bodies; only the ratio between two bodies matters. A mass that is
    // not a positive finite number counts as 1.
    float mass = 1.0f;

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
