#pragma once

#include "Scripts/Enemies/Enemy.h"

namespace orvo {

// An enemy with nothing of its own: it stands where it was placed (a hazard that hurts by
// contact) and only does what every enemy does.
class StationaryEnemy : public Enemy {
  protected:
    void onStart() override {}
    void onUpdate() override {}
};

}  // namespace orvo
