/*
 * Steps a backend through frames, then tears the engine down. The frame counter ties the parts
 * together: RunFrame tests it against the limit and passes it to the hook, and Finish logs it.
 * RunFrame shuts nothing down itself, so its caller must call Finish after it returns false.
 */
#include "platform/core/GameLoop.h"

#include <csignal>
#include <string>

#include "platform/core/Application.h"
#include "platform/core/Backend.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"

namespace orvo {

namespace {

std::string SignalName(int signal) {
    switch (signal) {
        case SIGINT:
            return "SIGINT";
        case SIGTERM:
            return "SIGTERM";
        case SIGHUP:
            return "SIGHUP";
        default:
            return "signal " + std::to_string(signal);
    }
}

}  // namespace

FrameLoop::FrameLoop(Backend& backend, int64_t maxFrames, std::function<void(int64_t)> afterFrame)
    : backend_(backend), maxFrames_(maxFrames), afterFrame_(std::move(afterFrame)) {}

bool FrameLoop::RunFrame() {
    // With a limit of 3, the fourth call stops here, before events are pumped. A quit requested
    // during a frame still lets that frame be presented.
    if (Application::quitRequested() || (maxFrames_ > 0 && frames_ >= maxFrames_)) return false;
    if (!backend_.PumpEvents()) {
        // Closing the window ends the application the way quitting does.
        Application::Quit();
        return false;
    }
    backend_.RunFrames(backend_.NextFrameSeconds());
    ++frames_;
    if (afterFrame_) afterFrame_(frames_);
    backend_.Present();
    return true;
}

void FrameLoop::Finish() {
    // A repeated call must not shut the engine down twice.
    if (finished_) return;
    finished_ = true;
    if (int signal = Application::quitSignal()) {
        Debug::Log("quitting on " + SignalName(signal) + " after " + std::to_string(frames_) +
                   " frames, as when the window is closed");
    }
    // The backend hears of the end while the scene's objects still exist.
    backend_.Closing();
    Engine::Get().Shutdown();
    // Application end moments may have changed settings; the application's hook writes them.
    Application::RunEndHook();
}

int64_t RunGameLoop(Backend& backend, int64_t maxFrames,
                    const std::function<void(int64_t)>& afterFrame) {
    FrameLoop loop(backend, maxFrames, afterFrame);
    while (loop.RunFrame()) {
    }
    loop.Finish();
    return loop.frames();
}

}  // namespace orvo
