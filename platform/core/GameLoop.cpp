#include "platform/core/GameLoop.h"

#include "platform/core/Application.h"
#include "platform/core/Backend.h"
#include "platform/core/Engine.h"

namespace orvo {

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
    Engine::Get().Shutdown();
    // Application end moments may have changed settings; the application's hook writes them.
    Application::RunEndHook();
    return frames;
}

}  // namespace orvo
