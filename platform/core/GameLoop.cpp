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

int64_t RunGameLoop(Backend& backend, int64_t maxFrames,
                    const std::function<void(int64_t)>& afterFrame) {
    int64_t frames = 0;
    while (!Application::quitRequested() && (maxFrames <= 0 || frames < maxFrames)) {
        if (!backend.PumpEvents()) {
            // Closing the window ends the application the way quitting does.
            Application::Quit();
            break;
        }
        backend.RunFrames(backend.NextFrameSeconds());
        ++frames;
        if (afterFrame) afterFrame(frames);
        backend.Present();
    }
    if (int signal = Application::quitSignal()) {
        Debug::Log("quitting on " + SignalName(signal) + " after " + std::to_string(frames) +
                   " frames, as when the window is closed");
    }
    backend.Closing();
    Engine::Get().Shutdown();
    // Application end moments may have changed settings; the application's hook writes them.
    Application::RunEndHook();
    return frames;
}

}  // namespace orvo
