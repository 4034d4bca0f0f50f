#include "Scripts/Misc/PickupGlow.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

namespace orvo {

void PickupGlow::Awake() {
    restPosition_ = transform().localPosition();
    restScale_ = transform().localScale();
}

void PickupGlow::OnEnable() {
    // Activated while it still waits in the pool: the phase is taken at the first frame, once
    // the pickup has been placed.
    placed_ = false;
    time_ = 0.0f;
    transform().SetLocalPosition(restPosition_);
    transform().SetLocalScale(restScale_);
}

void PickupGlow::Update() {
    if (!placed_) {
        placed_ = true;
        Vector3 at = transform().position();
        float spread = std::fmod(std::fabs(at.x * 1.7f + at.z * 2.3f), 2.0f * Mathf::PI);
        phase_ = std::isfinite(spread) ? spread : 0.0f;
    }
    time_ += Time::deltaTime();
    float period = Period > 0.01f ? Period : 0.01f;
    float wave = Mathf::Sin(2.0f * Mathf::PI * time_ / period + phase_);
    transform().SetLocalPosition(restPosition_ + Vector3::up() * (Bob * wave));
    transform().SetLocalScale(restScale_ * (1.0f + Pulse * wave));
    transform().SetLocalRotation(
        Quaternion::AngleAxis(Spin * time_ + phase_ * Mathf::Rad2Deg, Vector3::up()));
}

}  // namespace orvo
