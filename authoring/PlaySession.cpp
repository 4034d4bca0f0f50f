/*
 * Drives the game from window events and real time, and decides whether a step belongs to the
 * player's own game or to a recording being watched. PumpEvents turns a pending WatchRequest into
 * an active watcher, and RunFrames then advances either the watcher or a recorded engine frame.
 * The recorder stays suspended while a watch runs.
 */
#include "authoring/PlaySession.h"

#include "Scripts/History/WatchRequest.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/input/InputSystem.h"

namespace orvo {

PlaySession::PlaySession(Backend& window, std::string historyFolder, std::string dailyBestPath)
    : window_(window), recorder_(std::move(historyFolder), std::move(dailyBestPath)) {}

bool PlaySession::PumpEvents() {
    if (!window_.PumpEvents()) {
        // The window closed: a watch gives the session back first, so that the save written at
        // the application's end is the player's own, at its own path.
        if (watcher_.active()) watcher_.Leave();
        recorder_.Close();
        return false;
    }
    StartRequestedWatch();
    if (watcher_.active()) watcher_.ReadControls(InputSystem::Get());
    return true;
}

void PlaySession::StartRequestedWatch() {
    if (WatchRequest::pendingPath.empty() || watcher_.active()) return;
    std::string path = std::move(WatchRequest::pendingPath);
    // A moved-from string has no specified value, so it is cleared; otherwise the same request
    // could start again on the next pump.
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

void PlaySession::RunFrames(double realSeconds) {
    if (watcher_.active()) {
        watcher_.Advance(realSeconds);
        // Advance can end the watch itself; recording then resumes, and the next call runs a
        // normal frame.
        if (!watcher_.active()) recorder_.Suspend(false);
        return;
    }
    recorder_.BeforeFrame(realSeconds);
    Engine::Get().Frame(realSeconds);
    recorder_.AfterFrame();
}

}  // namespace orvo
