#include <cstdio>
#include <string>
#include <vector>

#include "app/DesktopLaunch.h"
#include "app/FirstScreen.h"
#include "app/LaunchOptions.h"
#include "app/QuitSignals.h"
#include "app/SessionLaunch.h"
#include "authoring/content/ContentErrors.h"
#include "authoring/content/GameContent.h"
#include "authoring/tools/AudioExport.h"
#include "authoring/tools/BalanceSummary.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/GameLoop.h"
#include "platform/core/Random.h"
#include "platform/prefs/PlayerPrefs.h"

#ifdef ORVO_WEB_PLAYER_PAGE
#include "platform/backends/web/WebStorage.h"
#endif

namespace {

int RenderAudio(const std::string& folder) {
    using namespace orvo;
    try {
        // Comes first because WriteAll takes its clips from the content library.
        GameContent::Load(GameContent::DefaultFolder());
        for (const AudioExport::Written& w : AudioExport::WriteAll(folder)) {
            std::printf("%s  %.2f s  peak %.3f\n", w.path.c_str(), w.seconds, w.peak);
        }
    } catch (const ContentError& e) {
        // Files written before the failure stay in the folder, but the list of them is not
        // printed.
        std::fprintf(stderr, "orvo: cannot render the audio:\n%s\n", e.what());
        return 1;
    }
    return 0;
}

int Summarise(const std::string& folder) {
    std::string error;
    // Success is judged by error, not by the table, which goes to stdout so that it can be
    // redirected apart from messages.
    std::string table = orvo::BalanceSummary::Write(folder, error);
    if (!error.empty()) {
        std::fprintf(stderr, "orvo: %s\n", error.c_str());
        return 1;
    }
    std::fputs(table.c_str(), stdout);
    return 0;
}

void KeepLogFile() {
    std::string path = orvo::Application::persistentDataPath() + "/orvo.log";
    std::string error;
    if (!orvo::Debug::OpenLogFile(path, error)) orvo::Debug::LogWarning(error);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace orvo;
#ifdef ORVO_WEB_PLAYER_PAGE
    // The page is the web player, so the rules' web branches run; its save and preference
    // folder was loaded from IndexedDB before main and is copied back after every write.
    Application::SetPlatform(RuntimePlatform::WebPlayer);
    WebStorage::Start();
#endif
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
    for (const std::string& warning : LaunchWarnings(options)) {
        std::fprintf(stderr, "orvo: %s\n", warning.c_str());
    }
    if (!options.renderAudio.empty()) return RenderAudio(options.renderAudio);
    if (!options.balanceSummary.empty()) return Summarise(options.balanceSummary);
    Debug::SetEcho(true);
    Debug::SetEchoLevel(options.verbose ? LogLevel::Info : LogLevel::Warning);
    // Settings changed by the application end moments reach the disk when the loop ends.
    Application::SetEndHook(&PlayerPrefs::Flush);
    InstallQuitSignals();
    if (options.seed) Random::InitState(*options.seed);
    // A session's data folder is its own and goes with it, and its hundreds of thousands of
    // frames would make a log of gigabytes: only a player's start keeps one.
    if (!options.session()) KeepLogFile();

    if (!options.headless) return RunDesktop(options);
    if (options.session()) return RunSession(options);

    if (!PrepareFirstScreen(options)) return 1;
    HeadlessBackend backend(1.0 / 60.0);
    RunGameLoop(backend, options.frames);
    Debug::CloseLogFile();
    return 0;
}
