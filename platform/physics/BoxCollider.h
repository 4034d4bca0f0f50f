#pragma once

#include "platform/physics/Collider.h"

namespace orvo {

// A box of `size` around `center`, both in the object's local space.
class BoxCollider : public Collider {
  public:
    Vector3 size{1.0f, 1.0f, 1.0f};

  protected:
    const char* BuildShape(const WorldPose& pose, ColliderShape& out) const override;
};

}  // namespace orvo
