#pragma once

#include "platform/core/Component.h"

namespace orvo {

class Collider;

// A shield that swallows deflectable projectiles entering its trigger; a destructible one breaks
// after `Deflects` of them.
class ProjectileDeflector : public Component {
  public:
    bool Destructable = true;
    // Projectiles it can still swallow before it breaks.
    int Deflects = 3;

    void OnTriggerEnter(Collider& other) override;

  private:
    void ShowRemaining();
};

}  // namespace orvo
