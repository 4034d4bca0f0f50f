#pragma once

#include "Scripts/Misc/CameraShake.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace orvo {

class Entity;

// Makes the camera trail the player, keeping the offset it had on its first frame. When the
// player loses health the camera shakes a little (unless the options turn it off); the shake is
// laid over the followed position for one frame at a time and taken off before the next follow
// step, so the trail itself never carries it.
class CameraFollowPlayer : public Component {
  public:
    static constexpr float kFollowRate = 2.5f;

    Ref<GameObject> player;

    void Start() override;
    void Update() override;

    const CameraShake& shake() const { return shake_; }
    // Where the follow rule has put the camera, without the shake.
    Vector3 FollowedPosition() const;

  private:
    void RemoveShake();
    void WatchPlayerHealth();
    void ApplyShake();

    Vector3 Offset{};
    CameraShake shake_;
    Vector3 rest_{};
    bool shaken_ = false;
    Ref<Entity> watched_;
    float lastHP_ = 0.0f;
};

}  // namespace orvo
