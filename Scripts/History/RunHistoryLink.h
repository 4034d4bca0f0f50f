#pragma once

#include "platform/core/Component.h"

namespace orvo {

// The records screen's way into the run history.
class RunHistoryLink : public Component {
  public:
    static constexpr const char* kScreen = "RunHistory";

    RunHistoryLink() { Expose("GoToRunHistory", &RunHistoryLink::GoToRunHistory); }

    // Opens the list of kept runs (with the menu click).
    void GoToRunHistory();
};

}  // namespace orvo
