#pragma once

#include <array>
#include <string>

#include "Scripts/Bot/BotSettings.h"

namespace orvo {

// Picks one of the three offered upgrades by the names shown on the buttons.
class BotUpgradeChoice {
  public:
    // The button (0, 1 or 2) to take; `health` is the player's current over maximum health.
    static int Pick(const BotSettings& settings, const std::array<std::string, 3>& shown,
                    float health);
};

}  // namespace orvo
