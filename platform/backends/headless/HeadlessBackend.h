#pragma once

#include "platform/core/Backend.h"

namespace orvo {

// No window and no sound device: every frame lasts a fixed time, input comes from scripts.
class HeadlessBackend : public Backend {
  public:
    explicit HeadlessBackend(double frameSeconds = 1.0 / 60.0) : frameSeconds_(frameSeconds) {}
    bool PumpEvents() override { return true; }
    double NextFrameSeconds() override { return frameSeconds_; }

  private:
    double frameSeconds_;
};

}  // namespace orvo
