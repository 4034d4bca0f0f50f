#pragma once

namespace orvo {

// Levels of detail of the round primitive shapes. Shapes that cover few pixels are drawn with
// fewer segments: a software rasteriser sets up every triangle on one thread, and a crowd of
// small spheres and capsules is mostly triangles. Each level keeps the outline within about two
// pixels of the true curve over the sizes it is picked for.
class MeshDetail {
  public:
    static constexpr int kLevels = 5;
    struct Level {
        int segments;      // around the round shapes
        int rings;         // from pole to pole of spheres and capsule ends
        float fromPixels;  // the least on-screen radius the level is picked for
    };
    static constexpr Level kTable[kLevels] = {
        {16, 10, 56.0f}, {12, 8, 18.0f}, {8, 6, 14.0f}, {6, 4, 7.0f}, {4, 2, 0.0f},
    };

    // The level for a rounded outline whose radius on screen is `radiusPixels` (0 the finest).
    static constexpr int LevelFor(float radiusPixels) {
        for (int i = 0; i < kLevels - 1; ++i) {
            if (radiusPixels >= kTable[i].fromPixels) return i;
        }
        return kLevels - 1;
    }
};

}  // namespace orvo
