#pragma once

namespace orvo {

// The game's one menu state, held by the menu state machine.
enum class MenuState : int {
    IDLE = 0,
    GAMEPLAY = 1,
    UPGRADESELECT = 2,
    DEAD = 3,
    PAUSE = 4,
    OPTIONS = 5,
    VICTORY = 6,
};

}  // namespace orvo
