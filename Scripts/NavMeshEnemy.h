#pragma once

#include "Scripts/Enemies/Enemy.h"
#include "platform/core/Ref.h"
#include "platform/navigation/NavMeshAgent.h"

namespace orvo {

// Follows a path over the navigation surface towards its target. The destination is refreshed
// more often the nearer the target is; movement, turning and avoidance are the agent's own.
class NavMeshEnemy : public Enemy {
  public:
    static constexpr float kMinPathInterval = 0.25f;
    // The refresh interval grows by one second per this many units of distance.
    static constexpr float kPathIntervalDistance = 5.0f;
    // How far a boss placed off the surface (the spawner does not consult it for the boss) may
    // be from the nearest surface point to be brought onto it.
    static constexpr float kBossSurfaceReach = 15.0f;

    float MoveSpeed = 1.0f;
    Ref<NavMeshAgent> agent;
    // Seconds since the destination was last set; high at creation so that the first eligible
    // tick sets one at once.
    float UpdatePathTime = 100.0f;
    float ActualSpeed = 1.0f;

    void UpdatePath();

  protected:
    void onStart() override;
    void onUpdate() override;

  private:
    // Moves the agent onto the nearest surface point within kBossSurfaceReach; false when none.
    bool BringOntoSurface(NavMeshAgent& a);
};

}  // namespace orvo
