#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace orvo {

// The player's hit points as a number on the health bar: "87 / 120".
class HealthNumber : public Component {
  public:
    Ref<Text> Label;

    void Awake() override;
    void Update() override;

  private:
    int shownHP_ = -1;
    int shownMax_ = -1;
};

}  // namespace orvo
