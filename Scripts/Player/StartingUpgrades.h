#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace orvo {

class Upgrade;

// The upgrades a character begins every run with (its own stat block, for one), on the
// character's player template. On the player object's first frame each listing upgrade that the
// player's entity does not own yet is applied once: the first frame rather than creation, so that
// the progression service's own first-frame reset, when it falls in the same frame (the sandbox),
// comes first. A new run empties the entity's list, so the
// upgrades come back with the first player object of the run; the next loop's player object finds
// them still owned and leaves them alone.
class StartingUpgrades : public Component {
  public:
    StartingUpgrades() = default;
    explicit StartingUpgrades(std::vector<const Upgrade*> upgrades)
        : Upgrades(std::move(upgrades)) {}

    void Start() override;

    // Listing kinds only: one that adds no container would be applied again at every loop.
    std::vector<const Upgrade*> Upgrades;
};

}  // namespace orvo
