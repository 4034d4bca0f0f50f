#pragma once

#include <vector>

#include "Scripts/Entity/Entity.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace orvo {

class Upgrade;

// Applies a random upgrade from a list to an entity; bound to a control for trying upgrades out.
class UpgradeTester : public Component {
  public:
    std::vector<const Upgrade*> PossibleUpgrades;
    Ref<Entity> toApplyTo;

    UpgradeTester();

    void Assign();
};

}  // namespace orvo
