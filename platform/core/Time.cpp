/*
 * Guards changes to the time scale and returns the shared clock to its starting values.
 */
#include "platform/core/Time.h"

#include <cmath>

namespace orvo {

void Time::SetTimeScale(float scale) {
    // NaN needs the isfinite test, since it compares false with 0.
    if (!std::isfinite(scale) || scale < 0.0f) return;
    timeScale_ = scale;
}

void Time::Reset() {
    deltaTime_ = 0.0f;
    unscaledDeltaTime_ = 0.0f;
    timeScale_ = 1.0f;
    time_ = 0.0;
    unscaledTime_ = 0.0;
    frameCount_ = 0;
    inFixedStep_ = false;
}

}  // namespace orvo
