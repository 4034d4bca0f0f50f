#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"

namespace orvo {

// An area attack that warns before it hurts: for Delay seconds after each activation its damage
// volume is off while a warning marker grows to the size of the area; then the volume switches on
// and the blast shows until the object's timed return takes it back. The countdown holds while an
// upgrade choice is open, as the rest of the world does.
class TelegraphedStrike : public Component {
  public:
    float Delay = 1.0f;
    // The hitbox's trigger, off during the warning.
    Ref<Collider> DamageVolume;
    // Grows from a fifth of its size to its full size during the warning.
    Ref<GameObject> Warning;
    // Shown once the volume is live.
    Ref<GameObject> Blast;

    void OnEnable() override;
    void Update() override;

    bool live() const { return live_; }

  private:
    void ShowWarning(float progress);

    float timer_ = 0.0f;
    bool live_ = false;
    Vector3 warningScale_{1.0f, 1.0f, 1.0f};
    bool scaleKnown_ = false;
};

}  // namespace orvo
