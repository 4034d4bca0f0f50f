#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace orvo {

class Upgrade;
class UpgradeButtonTextUpdater;

// One of the three upgrade choice buttons: shows its upgrade's icon, and a click grants the
// upgrade to the player and returns to play.
class UpgradeButton : public Component {
  public:
    Ref<Image> Icon;
    const Upgrade* AssignedUpgrade = nullptr;
    Ref<Button> thisButton;
    Ref<UpgradeButtonTextUpdater> Updater;

    UpgradeButton();

    // Offers `U` on this button; its texts appear when the menu is shown.
    void Assign(const Upgrade* U);
    // Bound to the button's click.
    void OnUpgradeSelected();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace orvo
