#pragma once

#include "authoring/content/ScreenContent.h"

namespace orvo {

// The run history, reached from the records: the list of kept runs and a run's page.
class RunHistoryScreen {
  public:
    static constexpr const char* kName = "RunHistory";
    static constexpr int kUpgradeIcons = 30;
    static constexpr int kPlotDots = 60;

    static void Build(const ScreenTexts& texts);
};

}  // namespace orvo
