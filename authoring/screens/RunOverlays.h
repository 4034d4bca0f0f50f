#pragma once

#include "authoring/content/ScreenContent.h"
#include "authoring/screens/ServiceBuilder.h"

namespace orvo {

class GameObject;
class UIManager;

// The buttons and pages of the run canvas's overlays: the pause menu (resume, options, leave
// the run, with a confirmation page), the options panel (graphics, audio and controls pages
// over the settings service), and the game-over and victory panels' ways on.
class RunOverlays {
  public:
    // `canvas` carries the panels that the menu state machine `ui` already references.
    static void Build(GameObject& canvas, UIManager& ui, const RunPanelStyle& panels,
                      const ScreenTexts& texts);
};

}  // namespace orvo
