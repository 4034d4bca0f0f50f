#pragma once

#include "authoring/content/ScreenContent.h"

namespace orvo {

// The character selection ("CSS"): every character of the content library turning on a
// pedestal, with a card giving its name, attack and stats and a button that starts a run with
// it. The first two gated characters are locked behind their records by CSSUnlocks.
class CharacterSelectScreen {
  public:
    static constexpr const char* kName = "CSS";

    static void Build(const ScreenTexts& texts);
};

}  // namespace orvo
