#include "Scripts/UI/UpgradeButton.h"

namespace orvo {

void UpgradeButton::Assign(const Upgrade* U) { AssignedUpgrade = U; }

}  // namespace orvo
