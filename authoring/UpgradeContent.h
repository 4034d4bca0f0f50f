#pragma once

#include "authoring/ContentNode.h"

namespace orvo {

// The upgrade catalogue from upgrades.json: icon sprites, the objects that summoning upgrades
// place (with their hitboxes, timed returns and pool counts) and the upgrades themselves: stat
// boosts, heals, weapon changes, areas, explosions, orbitals, sigils and back shields.
class UpgradeContent {
  public:
    static void Load(const ContentNode& root);
};

}  // namespace orvo
