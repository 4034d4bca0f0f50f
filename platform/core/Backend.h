#pragma once

namespace orvo {

// What the frame loop needs from a backend: events, the real time of each frame and a place to
// present the drawn frame. Rendering itself runs as an engine system.
class Backend {
  public:
    virtual ~Backend() = default;
    // Handles window and input events; false once the user has closed the window.
    virtual bool PumpEvents() = 0;
    // Real seconds since the previous frame (the headless backend gives a fixed value).
    virtual double NextFrameSeconds() = 0;
    // Runs the engine for this iteration of the loop: one frame of `realSeconds` by default. A
    // backend that replays a recording may run several frames, or none and only redraw.
    virtual void RunFrames(double realSeconds);
    // Shows the finished frame and waits for the frame-rate cap if there is one.
    virtual void Present() {}
    // The loop is about to end, however it ends (the window closed, a quit request or signal,
    // the frame limit), before the engine shuts down.
    virtual void Closing() {}
};

}  // namespace orvo
