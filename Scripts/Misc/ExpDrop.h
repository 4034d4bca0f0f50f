#pragma once

#include "platform/core/Component.h"

namespace orvo {

// Experience dropped by a killed enemy: drifts to the player within reach and is collected on
// touch, worth more in every loop.
class ExpDrop : public Component {
  public:
    static constexpr float kReach = 3.0f;

    // Experience granted in the first loop.
    int Amount = 1;

    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace orvo
