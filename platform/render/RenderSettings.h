#pragma once

#include "platform/math/Color.h"

namespace orvo {

// Scene-wide lighting: soft ambient light and distance fog.
struct RenderSettings {
    static inline Color ambientLight{0.35f, 0.37f, 0.42f, 1.0f};
    static inline bool fog = true;
    static inline Color fogColor{0.08f, 0.09f, 0.12f, 1.0f};
    static inline float fogStartDistance = 25.0f;
    static inline float fogEndDistance = 70.0f;
};

}  // namespace orvo
