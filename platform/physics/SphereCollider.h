#pragma once

#include "platform/physics/Collider.h"

namespace orvo {

// A sphere of `radius` around `center`, scaled by the largest axis of the object's world scale.
class SphereCollider : public Collider {
  public:
    float radius = 0.5f;

  protected:
    const char* BuildShape(const WorldPose& pose, ColliderShape& out) const override;
};

}  // namespace orvo
