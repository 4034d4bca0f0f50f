#include "platform/core/GameLoop.h"

#include "platform/core/Application.h"
#include "platform/core/Backend.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"

namespace orvo {

FrameLoop::FrameLoop(Backend& backend, int64_t maxFrames, std::function<void(int64_t)> afterFrame)
    : backend_(backend), maxFrames_(maxFrames), afterFrame_(std::move(afterFrame)) {}

bool FrameLoop::RunFrame() {
    if (Application::quitRequested() || (maxFrames_ > 0 && frames_ >= maxFrames_)) return false;
    if (!backend_.PumpEvents()) {
        // Closing the window ends the application the way quitting does.
        Application::Quit();
        return false;
    }
    Engine::Get().Frame(backend_.NextFrameSeconds());
    ++frames_;
    if (afterFrame_) afterFrame_(frames_);
    backend_.Present();
    return true;
}

void FrameLoop::Finish() {
    if (finished_) return;
    finished_ = true;
    Engine::Get().Shutdown();
    // Application end moments may have changed settings; they reach the disk now.
    PlayerPrefs::Flush();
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
