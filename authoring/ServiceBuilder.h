#pragma once

#include "authoring/ContentNode.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace orvo {

// How the menu state machine's panels look, from the "runPanels" object of hud.json.
struct RunPanelStyle {
    Color dimColor{0.02f, 0.02f, 0.04f, 0.72f};
    float titleSize = 96.0f;
    float timerSize = 56.0f;
    // The timer's top edge below the top of the screen (under the experience bar); the loop
    // counter and the boss bar follow under it.
    float timerY = -42.0f;
    Vector2 bossBar{900, 26};
    Color bossBarColor{0.75f, 0.1f, 0.55f, 1};
    Color textColor = Color::white();
};

// Builds the seven persistent services the first screen makes, from the loaded content: the run
// manager with the player input, the menu state machine with its panels (run timer, boss bar,
// pause, options, game over, victory), the progression service carrying the player's entity, the
// audio service with its sources, the save and settings services and the object pool.
class ServiceBuilder {
  public:
    static RunPanelStyle Read(const ContentNode& panels);
    // Once per process, after the content has loaded.
    static void Build(const RunPanelStyle& style);
};

}  // namespace orvo
