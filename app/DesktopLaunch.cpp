#include "app/DesktopLaunch.h"

#include <cstdio>

#include "Scripts/History/DailyBest.h"
#include "Scripts/History/RunHistory.h"
#include "app/FirstScreen.h"
#include "app/FrameRunner.h"
#include "app/SessionLaunch.h"
#include "authoring/history/PlaySession.h"
#include "authoring/screens/SampleScene.h"
#include "platform/backends/desktop/DesktopBackend.h"
#include "platform/core/Debug.h"

namespace orvo {

int RunDesktop(const LaunchOptions& options) {
    std::string error;
    // Shared: in a browser the frames that use it run after this returns.
    std::shared_ptr<DesktopBackend> backend = DesktopBackend::Create(DesktopOptions{}, error);
    if (!backend) {
        std::fprintf(stderr,
                     "orvo: cannot open a window (%s); run 'orvo --headless' to play without one\n",
                     error.c_str());
        return 1;
    }
    // A recording or a replay in the window: fixed 1/60 s frames on a save of the session's own.
    if (options.session()) return RunSession(options, backend.get(), backend);
    // The renderer's sample scene instead of the game, when asked for.
    if (options.sample) {
        SampleScene::Load();
    } else if (!PrepareFirstScreen(options)) {
        return 1;
    }
    DesktopBackend* window = backend.get();
    // Every run played in the window is kept in the run history and can be watched again.
    auto play = std::make_shared<PlaySession>(*window, RunHistory::DefaultFolder(),
                                              DailyBest::DefaultPath());
    PlaySession& driver = *play;
    // In a browser the frames run after this returns: they keep the window and the session.
    std::shared_ptr<void> keepAlive =
        std::make_shared<std::pair<std::shared_ptr<DesktopBackend>, std::shared_ptr<PlaySession>>>(
            backend, std::move(play));
    auto afterFrame = [screenshot = options.screenshot, last = options.frames,
                       window](int64_t frame) {
        if (!screenshot.empty() && frame == last && !window->SaveScreenshot(screenshot)) {
            std::fprintf(stderr, "orvo: cannot write the screenshot %s\n", screenshot.c_str());
        }
    };
    return RunFrames(std::move(keepAlive), driver, options.frames, afterFrame, [] {
        Debug::CloseLogFile();
        return 0;
    });
}

}  // namespace orvo
