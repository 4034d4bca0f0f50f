#pragma once

#include "authoring/content/ScreenContent.h"

namespace orvo {

// The credits, and the backdrop of the options reached from the title (the options overlay of
// the run canvas draws over it).
class CreditsScreen {
  public:
    static constexpr const char* kName = "Credits";
    static constexpr const char* kOptionsName = "Options";

    static void Build(const ScreenTexts& texts);
    static void BuildOptionsBackdrop(const ScreenTexts& texts);
};

}  // namespace orvo
