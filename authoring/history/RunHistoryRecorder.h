#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Scripts/Bot/RunObserver.h"
#include "Scripts/History/RunHistory.h"
#include "Scripts/History/RunSummary.h"
#include "Scripts/Singletons/MenuState.h"
#include "platform/input/InputRecorder.h"

namespace orvo {

// Keeps every run the player plays: it sees each frame of the process from outside (before it
// runs, with the real step it is given, and after), notices a run's start, seeds it, records its
// input frame by frame and, when the run leaves for the results or the title, writes its
// recording and summary into the history and the daily best time when it was a daily run.
class RunHistoryRecorder {
  public:
    RunHistoryRecorder(std::string historyFolder, std::string dailyBestPath);

    // Just before a frame of `frameSeconds` runs, with the input it will read.
    void BeforeFrame(double frameSeconds);
    // Just after the frame.
    void AfterFrame();
    // The process is ending (the window closed): a run still going is kept as it stands.
    void Close();

    // While suspended (a watch of a past run) nothing is seen or kept.
    void Suspend(bool suspended) { suspended_ = suspended; }
    bool recording() const { return recorder_ != nullptr; }
    // The last run kept (or refused), for tests and the journey.
    const std::optional<RunSummary>& lastSummary() const { return last_; }
    const RunHistory& history() const { return history_; }

  private:
    void Begin();
    void End(const char* cause);

    RunHistory history_;
    std::string dailyBestPath_;
    RunObserver observer_;
    std::unique_ptr<InputRecorder> recorder_;
    std::string dailyDate_;
    uint32_t seed_ = 0;
    bool suspended_ = false;
    MenuState lastState_ = MenuState::GAMEPLAY;
    std::optional<RunSummary> last_;
};

}  // namespace orvo
