#pragma once

#include <string>

#include "authoring/history/RunHistoryRecorder.h"
#include "authoring/history/RunWatcher.h"
#include "platform/core/Backend.h"

namespace orvo {

// Normal play in the window: the frame loop's backend, wrapping the window's. Every frame runs
// at the window's own pacing and the run history's recorder sees it; a watch asked for on the
// history screens takes over the frames until it ends, with the recorder suspended.
class PlaySession : public Backend {
  public:
    PlaySession(Backend& window, std::string historyFolder, std::string dailyBestPath);

    bool PumpEvents() override;
    double NextFrameSeconds() override { return window_.NextFrameSeconds(); }
    void RunFrames(double realSeconds) override;
    void Present() override { window_.Present(); }
    // A watch gives the session back first, so that the save written at the application's end
    // is the player's own at its own path; a run still going is kept as it stands.
    void Closing() override;

    RunHistoryRecorder& recorder() { return recorder_; }
    RunWatcher& watcher() { return watcher_; }

  private:
    void StartRequestedWatch();

    Backend& window_;
    RunHistoryRecorder recorder_;
    RunWatcher watcher_;
};

}  // namespace orvo
