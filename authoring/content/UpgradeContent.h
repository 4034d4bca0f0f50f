#pragma once

#include <string>
#include <string_view>

#include "authoring/content/ContentNode.h"

namespace orvo {

// The upgrade catalogue from upgrades.json: icon sprites, the objects that summoning upgrades
// place (with their hitboxes, timed returns and pool counts) and the upgrades themselves: stat
// boosts, heals, weapon changes, areas, explosions, orbitals, sigils and back shields.
class UpgradeContent {
  public:
    static void Load(const ContentNode& root);
    // Reads the icon glyph `key`: exactly one character (one code point of UTF-8 text).
    static std::string ReadGlyph(const ContentNode& node, std::string_view key);
};

}  // namespace orvo
