/*
 * Runs a camera shake from two values: the time left, which sets the strength, and the time
 * elapsed, which sets the phase of the waves. A kick resets both and advancing moves both, while
 * reading the offset changes neither.
 */
#include "Scripts/Misc/CameraShake.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace orvo {

void CameraShake::Kick() {
    // Written as negated comparisons so that NaN is refused too; Strength divides by Duration.
    if (!(tuning.Duration > 0.0f) || !(tuning.Amplitude > 0.0f)) return;
    left_ = tuning.Duration;
    time_ = 0.0f;
}

void CameraShake::Stop() {
    left_ = 0.0f;
}

void CameraShake::Advance(float seconds) {
    if (!active() || !(seconds > 0.0f)) return;
    left_ = left_ > seconds ? left_ - seconds : 0.0f;
    time_ += seconds;
}

float CameraShake::Strength() const {
    if (!active()) return 0.0f;
    float fraction = Mathf::Clamp01(left_ / tuning.Duration);
    // With half the time left the strength is 0.25.
    return fraction * fraction;
}

Vector3 CameraShake::Offset(Vector3 right, Vector3 up) const {
    float strength = Strength();
    if (strength <= 0.0f) return Vector3::zero();
    // Unrelated frequencies on the two axes keep the motion from tracing a line.
    float w = 2.0f * Mathf::PI * tuning.Frequency * time_;
    float sideways = 0.8f * Mathf::Sin(w) + 0.2f * Mathf::Sin(2.3f * w + 1.1f);
    float vertical = 0.7f * Mathf::Sin(1.37f * w + 0.6f) + 0.3f * Mathf::Sin(3.1f * w);
    float a = tuning.Amplitude * strength;
    return right * (a * sideways) + up * (a * 0.6f * vertical);
}

}  // namespace orvo
