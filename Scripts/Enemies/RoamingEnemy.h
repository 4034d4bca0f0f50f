#pragma once

#include "Scripts/Enemies/Enemy.h"

namespace orvo {

// Walks in a straight line at its target at a speed drawn once at creation.
class RoamingEnemy : public Enemy {
  public:
    static constexpr float kFacingDeadZone = 0.02f;

    // Base speed in units per second.
    float MoveSpeed = 1.0f;
    // Up to 20 % either side of MoveSpeed, half of it more per loop.
    float ActualSpeed = 1.0f;

  protected:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace orvo
