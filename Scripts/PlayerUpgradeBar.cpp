#include "Scripts/PlayerUpgradeBar.h"

namespace orvo {

// The drawing itself belongs to the HUD; until it exists there is nothing to redraw.
void PlayerUpgradeBar::Populate(const std::vector<UpgradeContainer>& /*container*/) {}

}  // namespace orvo
