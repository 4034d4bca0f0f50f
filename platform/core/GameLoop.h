#pragma once

#include <cstdint>
#include <functional>

namespace orvo {

class Backend;

// The frame loop one frame at a time, for hosts that call the frames themselves (a browser
// calls one per display refresh). RunFrame handles events, runs and presents one frame and says
// whether the loop goes on; Finish runs the application end moments once the loop is over.
class FrameLoop {
  public:
    FrameLoop(Backend& backend, int64_t maxFrames, std::function<void(int64_t)> afterFrame = {});
    bool RunFrame();
    void Finish();
    int64_t frames() const { return frames_; }

  private:
    Backend& backend_;
    int64_t maxFrames_;
    std::function<void(int64_t)> afterFrame_;
    int64_t frames_ = 0;
    bool finished_ = false;
};

// Runs frames until the application quits, the backend's window closes or `maxFrames` frames
// have run (0: no limit), then runs the application end moments. Returns the frames run.
// `afterFrame`, when given, runs after each frame is drawn and before it is shown, with the
// number of that frame counted from 1.
int64_t RunGameLoop(Backend& backend, int64_t maxFrames,
                    const std::function<void(int64_t)>& afterFrame = {});

}  // namespace orvo
