/*
 * Hides from callers whether the frame loop blocks: one build runs it to its end here, the page
 * build only starts it.
 */
#include "app/FrameRunner.h"

#include "platform/core/GameLoop.h"

#ifdef ORVO_WEB_PLAYER_PAGE
#include "platform/backends/web/WebFrameLoop.h"
#endif

namespace orvo {

int RunFrames(std::shared_ptr<void> keepAlive, Backend& driver, int64_t maxFrames,
              std::function<void(int64_t)> afterFrame, std::function<int()> conclude) {
#ifdef ORVO_WEB_PLAYER_PAGE
    WebFrameLoop::Start(std::move(keepAlive), driver, maxFrames, std::move(afterFrame), [conclude] {
        if (conclude) conclude();
    });
    return 0;
#else
    RunGameLoop(driver, maxFrames, afterFrame);
    // Released before `conclude` runs, so `conclude` must hold its own share of what it uses.
    keepAlive.reset();
    return conclude ? conclude() : 0;
#endif
}

}  // namespace orvo
