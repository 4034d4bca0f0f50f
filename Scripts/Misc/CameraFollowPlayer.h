#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace orvo {

// Makes the camera trail the player, keeping the offset it had on its first frame.
class CameraFollowPlayer : public Component {
  public:
    static constexpr float kFollowRate = 2.5f;

    Ref<GameObject> player;

    void Start() override;
    void Update() override;

  private:
    Vector3 Offset{};
};

}  // namespace orvo
