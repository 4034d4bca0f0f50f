#include "authoring/history/PlaySession.h"

#include "Scripts/History/WatchRequest.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/input/InputSystem.h"

namespace orvo {

PlaySession::PlaySession(Backend& window, std::string historyFolder, std::string dailyBestPath)
    : window_(window), recorder_(std::move(historyFolder), std::move(dailyBestPath)) {}

bool PlaySession::PumpEvents() {
    if (!window_.PumpEvents()) return false;
    StartRequestedWatch();
    if (watcher_.active()) watcher_.ReadControls(InputSystem::Get());
    return true;
}

void PlaySession::StartRequestedWatch() {
    if (WatchRequest::pendingPath.empty() || watcher_.active()) return;
    std::string path = std::move(WatchRequest::pendingPath);
    WatchRequest::pendingPath.clear();
    std::string error;
    recorder_.Suspend(true);
    if (watcher_.Begin(path, error)) return;
    recorder_.Suspend(false);
    Debug::LogWarning("Watch: " + error);
    WatchRequest::outcome = "This recording cannot be watched: " + error;
    WatchRequest::openRun = WatchRequest::runId;
    SceneManager::LoadScene("RunHistory");
}

void PlaySession::Closing() {
    if (watcher_.active()) watcher_.Leave();
    // The watch's end leaves nothing to keep: its run was never the recorder's.
    recorder_.Close();
}

void PlaySession::RunFrames(double realSeconds) {
    // A watch may have ended anywhere (its own end, leaving it with the controls, a failed
    // start): the recorder sees the player's frames again from the first one after it.
    recorder_.Suspend(watcher_.active());
    if (watcher_.active()) {
        watcher_.Advance(realSeconds);
        return;
    }
    recorder_.BeforeFrame(realSeconds);
    Engine::Get().Frame(realSeconds);
    recorder_.AfterFrame();
}

}  // namespace orvo
