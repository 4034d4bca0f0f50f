#pragma once

#include "platform/core/Component.h"

namespace orvo {

// Pins its object to the player's position and/or the player model's rotation every frame.
class AttatchToPlayer : public Component {
  public:
    AttatchToPlayer(bool position = true, bool rotation = false)
        : Position(position), Rotation(rotation) {}
    void Update() override;

  private:
    bool Position;
    bool Rotation;
};

}  // namespace orvo
