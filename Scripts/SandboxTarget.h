#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace orvo {

class Entity;

// A stationary target of the sandbox screen: player hitboxes that touch it damage its entity, a
// floating label shows its hit points, and a few seconds after it falls it stands up again.
class SandboxTarget : public Component {
  public:
    float recoverSeconds = 2.0f;
    Ref<Text> label;

    SandboxTarget();

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void Recover();

  private:
    Ref<Entity> entity_;
    bool recovering_ = false;
    int shownHP_ = -1;
};

}  // namespace orvo
