#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace orvo {

// Moves its object over the walkable surface toward a destination, turning it to face where it
// goes and keeping clear of other agents. An enabled agent on an active object is placed on the
// nearest surface point at once (or reports that it is not on the surface); disabling it drops
// its path. Moving the object by code while the agent is on the surface re-places it there: a
// move of more than a unit places it anew, a smaller one (a push between bodies) slides it over
// the surface, up to the surface's edge, and keeps its path.
// The fields are read every frame.
class NavMeshAgent : public Component {
  public:
    ~NavMeshAgent() override;
    float speed = 3.5f;
    float acceleration = 8.0f;
    float angularSpeed = 120.0f;  // degrees per second
    float radius = 0.5f;
    float height = 2.0f;
    bool isStopped = false;
    bool updateRotation = true;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isOnNavMesh() const;

    // Heads for the surface point nearest to `target`; false (and nothing changes) when the
    // agent is not on the surface or no surface point is near the target.
    bool SetDestination(Vector3 target);
    void ResetPath();
    bool hasPath() const { return hasDestination_; }
    Vector3 destination() const { return destination_; }
    // Moves the agent to the surface point nearest to `position`; false when there is none.
    bool Warp(Vector3 position);
    Vector3 velocity() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class NavigationWorld;

    bool enabled_ = true;
    int worldIndex_ = -1;  // place in the world's agent list, -1 when not registered
    int crowdIndex_ = -1;  // -1 while not on the surface
    bool hasDestination_ = false;
    Vector3 destination_{};
    uint32_t destinationPoly_ = 0;
    Vector3 placedPosition_{};  // where the world last put the object
    // The values the crowd currently runs with.
    float appliedSpeed_ = 0.0f;
    float appliedAcceleration_ = 0.0f;
    float appliedRadius_ = 0.0f;
    float appliedHeight_ = 0.0f;
    bool appliedStopped_ = false;
};

}  // namespace orvo
