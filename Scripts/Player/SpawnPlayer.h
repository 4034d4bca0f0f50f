#pragma once

#include "platform/core/Component.h"

namespace orvo {

// Creates the chosen character's player object when the gameplay screen is built.
class SpawnPlayer : public Component {
  public:
    void Awake() override;
};

}  // namespace orvo
