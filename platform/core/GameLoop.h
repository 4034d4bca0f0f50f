#pragma once

#include <cstdint>
#include <functional>

namespace orvo {

class Backend;

// Runs frames until the application quits, the backend's window closes or `maxFrames` frames
// have run (0: no limit), then runs the application end moments. Returns the frames run.
// `afterFrame`, when given, runs after each frame is drawn and before it is shown, with the
// number of that frame counted from 1.
int64_t RunGameLoop(Backend& backend, int64_t maxFrames,
                    const std::function<void(int64_t)>& afterFrame = {});

}  // namespace orvo
