#pragma once

#include "platform/math/Vector3.h"

namespace orvo {

// A light, decaying shake for the camera. A kick starts it at full strength; its strength falls
// with the square of the time left and is gone after Duration seconds. The offset mixes two sine
// waves per axis of the view plane, with no random draw, so a replay shakes the same way.
class CameraShake {
  public:
    struct Tuning {
        float Amplitude;  // units at full strength
        float Duration;   // seconds
        float Frequency;  // oscillations per second
    };
    static constexpr Tuning kDefaultTuning{0.14f, 0.28f, 19.0f};
    // The authored tuning every new camera starts from.
    static inline Tuning authored = kDefaultTuning;

    Tuning tuning = authored;

    // Starts again at full strength, whatever was left.
    void Kick();
    void Stop();
    // Lets `seconds` of the shake pass.
    void Advance(float seconds);
    bool active() const { return left_ > 0.0f; }
    // 1 at a kick, falling to 0 when it is over.
    float Strength() const;
    // The displacement now, in the plane of the camera's `right` and `up` directions.
    Vector3 Offset(Vector3 right, Vector3 up) const;

  private:
    float left_ = 0.0f;
    float time_ = 0.0f;
};

}  // namespace orvo
