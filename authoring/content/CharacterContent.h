#pragma once

#include <string>
#include <vector>

#include "authoring/content/ContentNode.h"

namespace orvo {

class Upgrade;

// The player's default stat block and body from player.json, and one player template per
// character from characters.json: look, attack, speed, the trait it begins each run with (its own
// stat block on top of the default one) and the motions of its parts.
class CharacterContent {
  public:
    // What the character selection screen tells about a character, in list order.
    struct Profile {
        std::string name;
        std::string description;
        // Shown while the character is locked (gated characters only).
        std::string unlock;
        // The character's own stat block as an owned upgrade; nullptr when it plays on the
        // default block alone.
        const Upgrade* trait = nullptr;
    };

    static void Load(const ContentNode& player, const ContentNode& characters);
    // The profiles of the characters loaded last (valid while that content is loaded).
    static const std::vector<Profile>& Profiles();
};

}  // namespace orvo
