#pragma once

namespace orvo::test {

// A small "Gameplay" screen for the journeys through the menus until the real one is in: a lit
// floor on the mouse-ray layer, a camera, the chosen character spawned by SpawnPlayer and the
// in-run HUD. Needs the game content loaded.
struct StandInGameplay {
    static void Register();
};

}  // namespace orvo::test
