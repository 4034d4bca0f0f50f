#pragma once

#include "authoring/ContentNode.h"

namespace orvo {

// The player's default stat block and body from player.json, and one player template per
// character from characters.json (look, attack, speed).
class CharacterContent {
  public:
    static void Load(const ContentNode& player, const ContentNode& characters);
};

}  // namespace orvo
