#pragma once

#include "authoring/content/ScreenContent.h"

namespace orvo {

// The end-of-run results: the played character, run time, skill points gained, enemies slain,
// best damage in one second, level and experience, with the way on to the shop or the title.
class ResultsScreen {
  public:
    static constexpr const char* kName = "Results";

    static void Build(const ScreenTexts& texts);
};

}  // namespace orvo
