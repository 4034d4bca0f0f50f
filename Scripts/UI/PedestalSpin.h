#pragma once

#include "platform/core/Component.h"

namespace orvo {

// Turns its object about the vertical axis: a character shown on a pedestal.
class PedestalSpin : public Component {
  public:
    float degreesPerSecond = 30.0f;

    void Update() override;

  private:
    // Starts facing the camera of a screen that looks along +z.
    float angle_ = 180.0f;
};

}  // namespace orvo
