/*
 * Shrinks by elapsed time, so its lifetime does not depend on frame rate.
 */
#include "Scripts/Upgrades/SigilObject.h"

#include "Scripts/Upgrades/SummonRules.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace orvo {

namespace {
constexpr float kShrinkPerSecond = 0.25f;
}

void SigilObject::Update() {
    float shrink = kShrinkPerSecond * Time::deltaTime();
    Vector3 scale = transform().localScale() - Vector3(shrink, shrink, shrink);
    transform().SetLocalScale(scale);
    // Testing x alone is enough because sigils are scaled uniformly and shrink equally.
    if (scale.x <= 0.0f) SummonRules::GiveBack(gameObject());
}

}  // namespace orvo
