#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace orvo {

class Backend;

// Hands the frame loop to the browser: it calls one frame per display refresh, and the caller
// returns at once (a page must give control back to the browser between frames). The engine's
// fixed steps run inside the frames as they do on the desktop. `owner` keeps what the frames use
// alive while they run; `onEnd` runs once when the loop ends (a frame limit; the web player
// never quits on its own).
class WebFrameLoop {
  public:
    static void Start(std::shared_ptr<void> owner, Backend& backend, int64_t maxFrames,
                      std::function<void(int64_t)> afterFrame, std::function<void()> onEnd);
};

}  // namespace orvo
