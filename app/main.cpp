#include <cstdio>
#include <string>
#include <vector>

#include "app/DesktopLaunch.h"
#include "app/FirstScreen.h"
#include "app/LaunchOptions.h"
#include "app/SessionLaunch.h"
#include "authoring/AudioExport.h"
#include "authoring/BalanceSummary.h"
#include "authoring/ContentErrors.h"
#include "authoring/GameContent.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/GameLoop.h"
#include "platform/core/Random.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

int RenderAudio(const std::string& folder) {
    using namespace orvo;
    try {
        GameContent::Load(GameContent::DefaultFolder());
        for (const AudioExport::Written& w : AudioExport::WriteAll(folder)) {
            std::printf("%s  %.2f s  peak %.3f\n", w.path.c_str(), w.seconds, w.peak);
        }
    } catch (const ContentError& e) {
        std::fprintf(stderr, "orvo: cannot render the audio:\n%s\n", e.what());
        return 1;
    }
    return 0;
}

int Summarise(const std::string& folder) {
    std::string error;
    std::string table = orvo::BalanceSummary::Write(folder, error);
    if (!error.empty()) {
        std::fprintf(stderr, "orvo: %s\n", error.c_str());
        return 1;
    }
    std::fputs(table.c_str(), stdout);
    return 0;
}

}  // namespace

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
    if (!options.renderAudio.empty()) return RenderAudio(options.renderAudio);
    if (!options.balanceSummary.empty()) return Summarise(options.balanceSummary);
    Debug::SetEcho(true);
    // Settings changed by the application end moments reach the disk when the loop ends.
    Application::SetEndHook(&PlayerPrefs::Flush);
    if (options.seed) Random::InitState(*options.seed);

    if (!options.headless) return RunDesktop(options);
    if (options.session()) return RunSession(options);

    if (!PrepareFirstScreen(options)) return 1;
    HeadlessBackend backend(1.0 / 60.0);
    RunGameLoop(backend, options.frames);
    return 0;
}
