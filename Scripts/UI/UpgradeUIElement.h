#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace orvo {

// One element of the owned-upgrade row: the upgrade's icon and its stack count.
class UpgradeUIElement : public Component {
  public:
    Ref<Image> UpgradeIcon;
    Ref<Text> UpgradeAmount;
};

}  // namespace orvo
