#pragma once

#include "platform/core/Component.h"

namespace orvo {

// Heals a tenth of the player's maximum health on touch; drifts to the player within reach.
class HeartDrop : public Component {
  public:
    static constexpr float kReach = 1.5f;

    // Fraction of the player's MaxHP healed.
    float HealAmount = 0.1f;

    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace orvo
