#include "app/DesktopLaunch.h"

#include <cstdio>

#include "Scripts/History/DailyBest.h"
#include "Scripts/History/RunHistory.h"
#include "authoring/BotSession.h"
#include "authoring/ContentErrors.h"
#include "authoring/GameSetup.h"
#include "authoring/PlaySession.h"
#include "authoring/SampleScene.h"
#include "platform/backends/desktop/DesktopBackend.h"
#include "platform/core/Debug.h"
#include "platform/core/GameLoop.h"

namespace orvo {

namespace {

// The title screen; the sandbox or a run when asked for; or the renderer's sample scene.
bool PrepareFirstScreen(const LaunchOptions& options) {
    if (options.sample) {
        SampleScene::Load();
        return true;
    }
    try {
        if (options.play) {
            GameSetup::PrepareRun(options.character, options.allCharacters);
        } else {
            GameSetup::Prepare(options.sandbox, options.character);
        }
    } catch (const ContentError& e) {
        std::fprintf(stderr, "orvo: cannot start:\n%s\n", e.what());
        return false;
    }
    return true;
}

// A recording or a replay in the window: fixed 1/60 s frames on a save of the session's own.
int RunWindowSession(const LaunchOptions& options, Backend& window) {
    BotSessionOptions s;
    s.character = options.character;
    s.seed = options.seed;
    s.frames = options.frames;
    s.reportPath = options.report;
    s.recordPath = options.record;
    s.replayPath = options.replay;
    BotSession session(s, &window);
    if (!session.Prepare()) {
        std::fprintf(stderr, "orvo: cannot start the session:\n%s\n", session.error().c_str());
        return BotSession::kExitFailed;
    }
    RunGameLoop(session, 0);
    return session.Conclude();
}

}  // namespace

int RunDesktop(const LaunchOptions& options) {
    std::string error;
    std::unique_ptr<DesktopBackend> backend = DesktopBackend::Create(DesktopOptions{}, error);
    if (!backend) {
        std::fprintf(stderr,
                     "orvo: cannot open a window (%s); run 'orvo --headless' to play without one\n",
                     error.c_str());
        return 1;
    }
    if (options.session()) return RunWindowSession(options, *backend);
    if (!PrepareFirstScreen(options)) return 1;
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
