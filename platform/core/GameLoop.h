#pragma once

#include <cstdint>

namespace orvo {

class Backend;

// Runs frames until the application quits, the backend's window closes or `maxFrames` frames
// have run (0: no limit), then runs the application end moments. Returns the frames run.
int64_t RunGameLoop(Backend& backend, int64_t maxFrames);

}  // namespace orvo
