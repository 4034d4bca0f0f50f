#include "Scripts/UI/PedestalSpin.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"

namespace orvo {

void PedestalSpin::Update() {
    // The angle is kept here rather than read back from the rotation, which would drift.
    angle_ = Mathf::Repeat360(angle_ + degreesPerSecond * Time::deltaTime());
    transform().SetLocalEulerAngles({0.0f, angle_, 0.0f});
}

}  // namespace orvo
