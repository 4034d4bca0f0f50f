#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace orvo {

class Upgrade;

// Shows the name and long description of its button's upgrade while the upgrade menu is shown.
class UpgradeButtonTextUpdater : public Component {
  public:
    const Upgrade* U = nullptr;
    Ref<Text> UpgradeName;
    Ref<Text> UpgradeDesc;

    void OnEnable() override;
    void ResetText();
};

}  // namespace orvo
