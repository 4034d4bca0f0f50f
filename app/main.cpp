#include <cstdio>
#include <string>
#include <vector>

#include "app/DesktopLaunch.h"
#include "app/LaunchOptions.h"
#include "authoring/ContentErrors.h"
#include "authoring/GameSetup.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/GameLoop.h"
#include "platform/core/Random.h"

int main(int argc, char** argv) {
    using namespace orvo;
    LaunchOptions options;
    std::string error =
        ParseLaunchOptions(std::vector<std::string>(argv + 1, argv + argc), options);
    if (!error.empty()) {
        std::fprintf(stderr, "orvo: %s\n", error.c_str());
        return 2;
    }
    if (options.showHelp) {
        std::fputs(LaunchHelpText(), stdout);
        return 0;
    }
    if (options.showVersion) {
        std::printf("orvo %s\n", Application::version());
        return 0;
    }
    Debug::SetEcho(true);
    if (options.seed) Random::InitState(*options.seed);

    if (!options.headless) return RunDesktop(options);

    try {
        if (options.play) {
            GameSetup::PrepareRun(options.character);
        } else {
            GameSetup::Prepare(options.sandbox, options.character);
        }
    } catch (const ContentError& e) {
        std::fprintf(stderr, "orvo: cannot start:\n%s\n", e.what());
        return 1;
    }
    HeadlessBackend backend(1.0 / 60.0);
    RunGameLoop(backend, options.frames);
    return 0;
}
