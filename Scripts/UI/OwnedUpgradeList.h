#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace orvo {

// The pause menu's list of what the player owns: each upgrade's name, its stacks and its short
// text, written each time the list is shown. Past `MaxLines` entries the rest are counted.
class OwnedUpgradeList : public Component {
  public:
    Ref<Text> Label;
    int MaxLines = 12;

    void OnEnable() override;
};

}  // namespace orvo
