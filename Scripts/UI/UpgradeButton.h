#pragma once

#include "platform/core/Component.h"

namespace orvo {

class Upgrade;

// One of the three upgrade choice buttons.
class UpgradeButton : public Component {
public:
    const Upgrade* AssignedUpgrade = nullptr;

    // Offers `U` on this button.
    void Assign(const Upgrade* U);
};

}  // namespace orvo
