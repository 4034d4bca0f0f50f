#include "app/DesktopLaunch.h"

#include <cstdio>
#include <functional>
#include <memory>

#include "authoring/BotSession.h"
#include "authoring/ContentErrors.h"
#include "authoring/GameSetup.h"
#include "authoring/SampleScene.h"
#include "platform/backends/desktop/DesktopBackend.h"
#include "platform/core/Debug.h"
#include "platform/core/GameLoop.h"

#ifdef __EMSCRIPTEN__
#include "platform/backends/web/WebFrameLoop.h"
#endif

namespace orvo {

namespace {

// What the frames run on: the window and, for a recording or a replay, its session.
struct LoopParts {
    std::unique_ptr<DesktopBackend> window;
    std::unique_ptr<BotSession> session;
};

// Runs the frames on `driver` (the window or the session) and returns the exit code. In a
// browser the frames run after this returns, one per display refresh, so the parts are kept
// alive with the loop and the session's verdict is printed when it ends.
int RunFrames(LoopParts parts, Backend& driver, int64_t frames,
              std::function<void(int64_t)> afterFrame = {}) {
#ifdef __EMSCRIPTEN__
    auto owner = std::make_shared<LoopParts>(std::move(parts));
    WebFrameLoop::Start(owner, driver, frames, std::move(afterFrame), [owner] {
        if (owner->session) owner->session->Conclude();
    });
    return 0;
#else
    RunGameLoop(driver, frames, afterFrame);
    return parts.session ? parts.session->Conclude() : 0;
#endif
}

// The title screen; the sandbox or a run when asked for; or the renderer's sample scene.
bool PrepareFirstScreen(const LaunchOptions& options) {
    if (options.sample) {
        SampleScene::Load();
        return true;
    }
    try {
        if (options.play) {
            GameSetup::PrepareRun(options.character);
        } else {
            GameSetup::Prepare(options.sandbox, options.character);
        }
    } catch (const ContentError& e) {
        std::fprintf(stderr, "orvo: cannot start:\n%s\n", e.what());
        return false;
    }
    return true;
}

// A recording, a replay or (in a browser) the bot in the window: fixed 1/60 s frames on a save
// of the session's own.
int RunWindowSession(const LaunchOptions& options, std::unique_ptr<DesktopBackend> window) {
    BotSessionOptions s;
    s.bot = options.bot;
    s.runs = options.runs;
    s.loops = options.loops;
    s.character = options.character;
    s.seed = options.seed;
    s.frames = options.frames;
    s.reportPath = options.report;
    s.recordPath = options.record;
    s.replayPath = options.replay;
    Debug::SetEchoLevel(LogLevel::Warning);
    auto session = std::make_unique<BotSession>(s, window.get());
    if (!session->Prepare()) {
        std::fprintf(stderr, "orvo: cannot start the session:\n%s\n", session->error().c_str());
        return BotSession::kExitFailed;
    }
    BotSession& driver = *session;
    return RunFrames({std::move(window), std::move(session)}, driver, 0);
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
    if (options.session()) return RunWindowSession(options, std::move(backend));
    if (!PrepareFirstScreen(options)) return 1;
    DesktopBackend* window = backend.get();
    auto afterFrame = [screenshot = options.screenshot, last = options.frames,
                       window](int64_t frame) {
        if (!screenshot.empty() && frame == last && !window->SaveScreenshot(screenshot)) {
            std::fprintf(stderr, "orvo: cannot write the screenshot %s\n", screenshot.c_str());
        }
    };
    return RunFrames({std::move(backend), nullptr}, *window, options.frames, afterFrame);
}

}  // namespace orvo
