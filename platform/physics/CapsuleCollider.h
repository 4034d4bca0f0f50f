#pragma once

#include "platform/physics/Collider.h"

namespace orvo {

// An upright capsule around `center`: `height` from end to end along the object's up axis,
// `radius` across. The radius scales with the larger horizontal scale, the height with the
// vertical one; a height below twice the radius makes a sphere.
class CapsuleCollider : public Collider {
  public:
    float radius = 0.5f;
    float height = 2.0f;

  protected:
    const char* BuildShape(const WorldPose& pose, ColliderShape& out) const override;
};

}  // namespace orvo
