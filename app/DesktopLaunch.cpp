#include "app/DesktopLaunch.h"

#include <cstdio>

#include "Scripts/History/DailyBest.h"
#include "Scripts/History/RunHistory.h"
#include "app/FirstScreen.h"
#include "app/SessionLaunch.h"
#include "authoring/PlaySession.h"
#include "authoring/SampleScene.h"
#include "platform/backends/desktop/DesktopBackend.h"
#include "platform/core/Debug.h"
#include "platform/core/GameLoop.h"

namespace orvo {

int RunDesktop(const LaunchOptions& options) {
    std::string error;
    std::unique_ptr<DesktopBackend> backend = DesktopBackend::Create(DesktopOptions{}, error);
    if (!backend) {
        std::fprintf(stderr,
                     "orvo: cannot open a window (%s); run 'orvo --headless' to play without one\n",
                     error.c_str());
        return 1;
    }
    // A recording or a replay in the window: fixed 1/60 s frames on a save of the session's own.
    if (options.session()) return RunSession(options, backend.get());
    // The renderer's sample scene instead of the game, when asked for.
    if (options.sample) {
        SampleScene::Load();
    } else if (!PrepareFirstScreen(options)) {
        return 1;
    }
    DesktopBackend* window = backend.get();
    // Every run played in the window is kept in the run history and can be watched again.
    PlaySession play(*backend, RunHistory::DefaultFolder(), DailyBest::DefaultPath());
    auto afterFrame = [&options, window](int64_t frame) {
        if (!options.screenshot.empty() && frame == options.frames &&
            !window->SaveScreenshot(options.screenshot)) {
            std::fprintf(stderr, "orvo: cannot write the screenshot %s\n",
                         options.screenshot.c_str());
        }
    };
    RunGameLoop(play, options.frames, afterFrame);
    Debug::CloseLogFile();
    return 0;
}

}  // namespace orvo
