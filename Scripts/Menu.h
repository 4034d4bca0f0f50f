#pragma once

#include "platform/core/Component.h"

namespace orvo {

// Starts the game from a splash: loads the screen with build index 1 (the title).
class Menu : public Component {
  public:
    static constexpr int kTitleBuildIndex = 1;

    Menu() { Expose("OnPlayButton", &Menu::OnPlayButton); }

    void OnPlayButton();
};

}  // namespace orvo
