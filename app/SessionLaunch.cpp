#include "app/SessionLaunch.h"

#include <cstdio>

#include "authoring/BotSession.h"
#include "platform/core/Debug.h"
#include "platform/core/GameLoop.h"

namespace orvo {

int RunSession(const LaunchOptions& options, Backend* window) {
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
    BotSession session(s, window);
    if (!session.Prepare()) {
        std::fprintf(stderr, "orvo: cannot start the session:\n%s\n", session.error().c_str());
        return BotSession::kExitFailed;
    }
    RunGameLoop(session, 0);
    return session.Conclude();
}

}  // namespace orvo
