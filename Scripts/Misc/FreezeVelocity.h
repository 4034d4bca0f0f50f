#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/Rigidbody.h"

namespace orvo {

// Cancels the horizontal velocity of its object's body every physics tick, so that pushes from
// other bodies leave no drift, while falling goes on unchanged.
class FreezeVelocity : public Component {
  public:
    Ref<Rigidbody> rb;

    void Start() override;
    void FixedUpdate() override;

    // False once it found no body on its first frame: from then on it does nothing at all.
    bool attached() const { return !removed_; }

  private:
    bool removed_ = false;
};

}  // namespace orvo
