#pragma once

#include <string_view>

#include "Scripts/Entity/EntityType.h"

namespace orvo {

// Object tags that combat reads and writes. A hitbox tag is "Hitbox_" followed by the name of its
// owner's side.
struct CombatTags {
    static constexpr std::string_view Player = "Player";
    static constexpr std::string_view HitboxPlayer = "Hitbox_Player";
    static constexpr std::string_view HitboxEnemy = "Hitbox_Enemy";
    static constexpr std::string_view HitboxUndefined = "Hitbox_Undefined";

    static constexpr std::string_view HitboxTagOf(EntityType side) {
        switch (side) {
            case EntityType::Player:
                return HitboxPlayer;
            case EntityType::Enemy:
                return HitboxEnemy;
            default:
                return HitboxUndefined;
        }
    }
};

}  // namespace orvo
