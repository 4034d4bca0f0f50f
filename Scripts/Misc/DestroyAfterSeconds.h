#pragma once

#include "platform/core/Component.h"

namespace orvo {

// Returns its object to the pool a fixed time after each activation.
class DestroyAfterSeconds : public Component {
  public:
    // Whether the countdown also runs during upgrade selection.
    bool ContinueInMenu = true;
    // Lifetime after each activation.
    float seconds = 3.0f;
    // Seconds left.
    float timer = 0.0f;

    DestroyAfterSeconds() = default;
    explicit DestroyAfterSeconds(float lifetime, bool continueInMenu = true)
        : ContinueInMenu(continueInMenu), seconds(lifetime) {}

    void OnEnable() override;
    void Update() override;
};

}  // namespace orvo
