#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Backend.h"

namespace orvo {

// Runs the frames on `driver` and returns the exit code that `conclude` gives once they end.
// In the web player's page the frames run after this returns, one per display refresh: `keepAlive`
// holds what they use for as long as they run, `conclude` runs when they end and 0 is returned.
int RunFrames(std::shared_ptr<void> keepAlive, Backend& driver, int64_t maxFrames,
              std::function<void(int64_t)> afterFrame, std::function<int()> conclude);

}  // namespace orvo
