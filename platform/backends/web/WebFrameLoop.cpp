#include "platform/backends/web/WebFrameLoop.h"

#include <emscripten.h>

#include "platform/core/GameLoop.h"
#include "platform/prefs/PlayerPrefs.h"

namespace orvo {

namespace {

// A closed tab gives no time for the asynchronous copy to IndexedDB, so changed preferences
// are written (and copied) within a couple of seconds rather than only when the page goes.
constexpr int kFramesBetweenPreferenceWrites = 120;

struct Running {
    std::shared_ptr<void> owner;
    FrameLoop loop;
    std::function<void()> onEnd;
    int framesSinceWrite = 0;
};

// The one loop of the page; it lives as long as the page does.
std::unique_ptr<Running>& Current() {
    static std::unique_ptr<Running> running;
    return running;
}

void Tick(void*) {
    Running& r = *Current();
    if (r.loop.RunFrame()) {
        if (++r.framesSinceWrite >= kFramesBetweenPreferenceWrites) {
            r.framesSinceWrite = 0;
            PlayerPrefs::Flush();
        }
        return;
    }
    emscripten_cancel_main_loop();
    r.loop.Finish();
    if (r.onEnd) r.onEnd();
}

}  // namespace

void WebFrameLoop::Start(std::shared_ptr<void> owner, Backend& backend, int64_t maxFrames,
                         std::function<void(int64_t)> afterFrame, std::function<void()> onEnd) {
    Current().reset(new Running{
        std::move(owner), FrameLoop(backend, maxFrames, std::move(afterFrame)), std::move(onEnd)});
    // 0 frames a second: one frame per display refresh (requestAnimationFrame).
    emscripten_set_main_loop_arg(Tick, nullptr, 0, 0);
}

}  // namespace orvo
