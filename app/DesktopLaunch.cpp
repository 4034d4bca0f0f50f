#include "app/DesktopLaunch.h"

#include <cstdio>

#include "authoring/ContentErrors.h"
#include "authoring/GameSetup.h"
#include "authoring/SampleScene.h"
#include "platform/backends/desktop/DesktopBackend.h"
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
    if (!PrepareFirstScreen(options)) return 1;
    DesktopBackend* window = backend.get();
    auto afterFrame = [&options, window](int64_t frame) {
        if (!options.screenshot.empty() && frame == options.frames &&
            !window->SaveScreenshot(options.screenshot)) {
            std::fprintf(stderr, "orvo: cannot write the screenshot %s\n",
                         options.screenshot.c_str());
        }
    };
    RunGameLoop(*backend, options.frames, afterFrame);
    return 0;
}

}  // namespace orvo
