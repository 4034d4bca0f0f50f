#pragma once

#include <vector>

#include "platform/math/Vector3.h"
#include "platform/physics/ColliderSlot.h"

namespace orvo {

class BroadPhase;
class LayerMatrix;
class Rigidbody;

// Moves the rigid bodies that are not kinematic: gravity and velocity, then push-out from level
// geometry. A contact removes the part of the velocity that points into the surface, so a body
// slides along a wall and comes to rest on a floor. Fast bodies move in sub-steps no longer than
// half their smallest extent so that they do not pass through thin walls.
class BodySolver {
  public:
    void Step(float dt, Vector3 gravity, std::vector<ColliderSlot>& slots,
              const std::vector<Rigidbody*>& bodies, const BroadPhase& broad,
              const LayerMatrix& layers);

  private:
    static constexpr int kMaxSubsteps = 8;
    static constexpr int kResolveIterations = 4;

    void GroupCollidersByBody(const std::vector<ColliderSlot>& slots, size_t bodyCount);
    void MoveBody(Rigidbody& body, int bodySlot, float dt, Vector3 gravity,
                  std::vector<ColliderSlot>& slots, const BroadPhase& broad,
                  const LayerMatrix& layers);
    // Pushes the body's solids out of level geometry; returns the total offset applied.
    Vector3 Resolve(int bodySlot, Vector3& velocity, std::vector<ColliderSlot>& slots,
                    const BroadPhase& broad, const LayerMatrix& layers);
    void TranslateSolids(int bodySlot, Vector3 offset, std::vector<ColliderSlot>& slots) const;

    std::vector<int> grouped_;     // collider slots, grouped by body slot
    std::vector<int> groupStart_;  // body slot -> first index in grouped_ (size bodies + 1)
};

}  // namespace orvo
