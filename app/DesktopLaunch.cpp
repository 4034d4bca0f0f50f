#include "app/DesktopLaunch.h"

#include <cstdio>

#include "authoring/GameSetup.h"
#include "authoring/SampleScene.h"
#include "platform/backends/desktop/DesktopBackend.h"
#include "platform/core/GameLoop.h"

namespace orvo {

namespace {

// Until the game's screens exist the window shows the sample scene. When they do, this becomes
// GameSetup::Prepare(options.sandbox, options.character), as in the headless run.
void PrepareFirstScreen(const LaunchOptions& /*options*/) {
    SampleScene::Load();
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
    PrepareFirstScreen(options);
    RunGameLoop(*backend, options.frames);
    return 0;
}

}  // namespace orvo
