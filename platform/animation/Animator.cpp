/*
 * Tells how long ago a named trigger last fired by subtracting its parameter's stamp from the
 * current time or frame.
 */
#include "platform/animation/Animator.h"

#include "platform/core/Time.h"

namespace orvo {

long long Animator::CurrentFrame() {
    return Time::frameCount();
}

double Animator::CurrentTime() {
    return Time::time();
}

double Animator::SecondsSinceTrigger(std::string_view name) const {
    const Parameter* p = Find(name);
    if (!p || p->lastTriggerFrame < 0) return 1.0e9;
    return CurrentTime() - p->lastTriggerTime;
}

long long Animator::FramesSinceTrigger(std::string_view name) const {
    const Parameter* p = Find(name);
    // Unknown or never stamped: a huge age, so it never looks recent.
    if (!p || p->lastTriggerFrame < 0) return 1LL << 40;
    return CurrentFrame() - p->lastTriggerFrame;
}

}  // namespace orvo
