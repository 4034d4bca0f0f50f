#pragma once

#include <vector>

#include "Scripts/Upgrades/UpgradeContainer.h"
#include "platform/core/Component.h"

namespace orvo {

// The in-run display of the player's owned upgrades.
class PlayerUpgradeBar : public Component {
  public:
    // Redraws the display from the player's container list. Virtual so that tests can stand in a
    // recording display.
    virtual void Populate(const std::vector<UpgradeContainer>& container);
};

}  // namespace orvo
