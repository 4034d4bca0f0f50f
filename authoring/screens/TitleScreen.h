#pragma once

#include "authoring/content/ScreenContent.h"

namespace orvo {

// The title screen: the game's name, Play, Records, Skill Points, Options, Credits and Quit, a
// badge that appears once the game is beaten and the web player's notice. Also the splash at
// build index 0, whose one button opens the title through Menu.
class TitleScreen {
  public:
    static constexpr const char* kName = "TitleScreen";
    static constexpr const char* kSplashName = "Splash";

    static void Build(const ScreenTexts& texts);
    static void BuildSplash(const ScreenTexts& texts);
};

}  // namespace orvo
