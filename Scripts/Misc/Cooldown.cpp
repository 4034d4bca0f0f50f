#include "Scripts/Misc/Cooldown.h"

#include "platform/core/Time.h"

namespace orvo {

void Cooldown::Tick() {
    timer = timer - Time::deltaTime();
    if (timer <= 0.0f) timer = 0.0f;
}

// Written as `time > 0` so that NaN, which compares false with everything, also leaves the
// cooldown up instead of blocking it for good.
void Cooldown::Set(float time) {
    timer = time > 0.0f ? time : 0.0f;
}

}  // namespace orvo
