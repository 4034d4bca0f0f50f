#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/input/InputRecordingFormat.h"
#include "platform/input/InputSnapshot.h"

namespace orvo {

// Writes down the input of every frame as the frame is about to run, in the compact form of
// InputRecordingFormat: a frame that changes nothing costs nothing beyond a run length.
class InputRecorder {
  public:
    explicit InputRecorder(const InputRecordingInfo& info);

    // The input the coming frame will read (a frame of 1/60 s on no particular screen).
    void Capture(InputSystem& input);
    // The same, with the real step the coming frame will be given and the screen size it
    // will see, so that a replay of a paced run steps and aims exactly as it did.
    void Capture(InputSystem& input, float frameSeconds, int screenWidth, int screenHeight);
    int64_t frames() const { return frames_; }

    // The whole recording with its end; the recorder may go on capturing afterwards.
    std::vector<uint8_t> Finish(const InputRecordingEnd& end) const;
    // Finish, written to `path` through a temporary file. False with a reason on failure.
    bool Save(const std::string& path, const InputRecordingEnd& end, std::string& error) const;

  private:
    void FlushRepeats();

    std::vector<uint8_t> bytes_;
    InputSnapshot previous_;
    int64_t frames_ = 0;
    uint64_t pendingRepeats_ = 0;
};

}  // namespace orvo
