#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace orvo {

// The gentle life of a pickup's model: it bobs up and down, breathes (its scale pulses) and
// turns about the vertical axis. It moves only the model, never the pickup's trigger. The phase
// follows from where the pickup lies, so that a trail of drops does not bob in step, without a
// random draw.
class PickupGlow : public Component {
  public:
    float Bob = 0.08f;    // units up and down
    float Period = 1.6f;  // seconds per bob
    float Pulse = 0.08f;  // fraction of the scale
    float Spin = 90.0f;   // degrees per second

    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    Vector3 restPosition_{};
    Vector3 restScale_{1.0f, 1.0f, 1.0f};
    float phase_ = 0.0f;
    float time_ = 0.0f;
    bool placed_ = false;
};

}  // namespace orvo
