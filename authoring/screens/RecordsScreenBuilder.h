#pragma once

#include "authoring/content/ScreenContent.h"

namespace orvo {

// The lifetime records: time played, runs, longest run, highest level, experience and enemies,
// and a badge once the boss has been defeated.
class RecordsScreenBuilder {
  public:
    static constexpr const char* kName = "Records";

    static void Build(const ScreenTexts& texts);
};

}  // namespace orvo
