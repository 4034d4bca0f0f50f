#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace orvo {

// The pause menu's list of what the player owns: each upgrade's name, its stacks and its short
// text, written each time the list is shown. Past `MaxLines` entries the rest are counted. The
// panel behind it, when set, takes the height of the lines.
class OwnedUpgradeList : public Component {
  public:
    Ref<Text> Label;
    int MaxLines = 12;
    std::string Heading = "Your upgrades";
    std::string NoneText = "None yet";
    // "{0}" stands for the number of entries left out.
    std::string MoreText = "and {0} more";
    Ref<RectTransform> Panel;
    float LineHeight = 30.0f;
    float Padding = 30.0f;

    void OnEnable() override;
};

}  // namespace orvo
