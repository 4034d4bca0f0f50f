#pragma once

#include "platform/core/Component.h"

namespace orvo {

// Turns its object about the vertical axis: a character shown on a pedestal.
class PedestalSpin : public Component {
  public:
    float degreesPerSecond = 30.0f;

    void Update() override;

  private:
    float angle_ = 0.0f;
};

}  // namespace orvo
