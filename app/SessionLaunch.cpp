/*
 * Copies the session flags into BotSessionOptions, prepares a BotSession and hands it to RunFrames
 * as the driver. A new session flag has to be copied here too, or it never reaches the session.
 */
#include "app/SessionLaunch.h"

#include <cstdio>

#include "app/FrameRunner.h"
#include "authoring/tools/BotSession.h"
#include "platform/core/Debug.h"

namespace orvo {

int RunSession(const LaunchOptions& options, Backend* window, std::shared_ptr<void> keepWindow) {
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
    auto session = std::make_shared<BotSession>(s, window);
    if (!session->Prepare()) {
        std::fprintf(stderr, "orvo: cannot start the session:\n%s\n", session->error().c_str());
        return BotSession::kExitFailed;
    }
    BotSession& driver = *session;
    // The session goes before the window it draws in.
    auto parts = std::make_shared<std::pair<std::shared_ptr<void>, std::shared_ptr<BotSession>>>(
        std::move(keepWindow), session);
    // The frame limit travels in `s.frames`, hence the 0. The callback holds its own share of the
    // session.
    return RunFrames(parts, driver, 0, {}, [session] { return session->Conclude(); });
}

}  // namespace orvo
