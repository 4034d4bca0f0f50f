#pragma once

#include <string_view>

namespace orvo {

// The side of a combatant. The value's name is also used as text (hitbox tags).
enum class EntityType : int { Undefined = 0, Player = 1, Enemy = 2 };

constexpr std::string_view EntityTypeName(EntityType t) {
    switch (t) {
        case EntityType::Player: return "Player";
        case EntityType::Enemy: return "Enemy";
        default: return "Undefined";
    }
}

}  // namespace orvo
