#pragma once

#include <cstdint>

namespace orvo {

// What the renderer did in its last frame, for benchmarks, tests and a debug readout.
struct RenderStats {
    int drawCalls = 0;
    // Objects drawn, and objects skipped because they lay out of view (or in fog beyond its
    // end, where they would show as the background).
    int instances = 0;
    int culled = 0;
    // Vertices the GPU transformed and triangles it was handed.
    int64_t vertices = 0;
    int64_t triangles = 0;
    // Point lights lighting the frame, and those whose light reached into view.
    int pointLights = 0;
    int pointLightsInView = 0;
};

}  // namespace orvo
