#pragma once

#include <string>

namespace orvo {

// Between the history screens and the watch that runs outside the screens: which recording the
// player asked to watch, which run's page to come back to and what the watch came to.
struct WatchRequest {
    // The recording to watch; emptied when the watch takes it.
    static inline std::string pendingPath;
    // The history's id of the run being watched (-1: a recording from elsewhere).
    static inline int runId = -1;
    // Shown on the page the watch returns to: whether the replay reached the recorded end,
    // or why it could not start.
    static inline std::string outcome;
    // The page to show when the history screen loads (-1: the list).
    static inline int openRun = -1;
};

}  // namespace orvo
