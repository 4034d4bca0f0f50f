#include <cstdio>
#include <string>
#include <vector>

#include "app/DesktopLaunch.h"
#include "app/LaunchOptions.h"
#include "authoring/AudioExport.h"
#include "authoring/BalanceSummary.h"
#include "authoring/BotSession.h"
#include "authoring/ContentErrors.h"
#include "authoring/GameContent.h"
#include "authoring/GameSetup.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/GameLoop.h"
#include "platform/core/Random.h"

#ifdef ORVO_WEB_PLAYER_PAGE
#include "platform/backends/web/WebStorage.h"
#endif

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

// A session of fixed frames on a save of its own: the bot, a recording or a replay.
int RunSession(const orvo::LaunchOptions& options) {
    using namespace orvo;
    BotSessionOptions s;
    s.bot = options.bot;
    s.character = options.character;
    s.seed = options.seed;
    s.runs = options.runs;
    s.loops = options.loops;
    s.frames = options.frames;
    s.reportPath = options.report;
    s.recordPath = options.record;
    s.replayPath = options.replay;
    s.checkInvariants = options.checkInvariants;
    s.keepAlive = options.keepAlive;
    // Hundreds of thousands of frames: only warnings and errors reach the terminal.
    Debug::SetEchoLevel(LogLevel::Warning);
    BotSession session(s);
    if (!session.Prepare()) {
        std::fprintf(stderr, "orvo: cannot start the session:\n%s\n", session.error().c_str());
        return BotSession::kExitFailed;
    }
    RunGameLoop(session, 0);
    return session.Conclude();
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
    if (!options.renderAudio.empty()) return RenderAudio(options.renderAudio);
    if (!options.balanceSummary.empty()) return Summarise(options.balanceSummary);
    Debug::SetEcho(true);
    if (options.seed) Random::InitState(*options.seed);

    if (!options.headless) return RunDesktop(options);
    if (options.session()) return RunSession(options);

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
