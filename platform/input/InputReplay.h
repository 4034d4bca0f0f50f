#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/input/InputRecordingFormat.h"
#include "platform/input/InputSnapshot.h"

namespace orvo {

// Plays a recorded input stream back, one frame at a time. The whole stream is checked when it
// is loaded, so a damaged or foreign file is refused with a reason before anything plays.
class InputReplay {
  public:
    bool Load(const std::string& path, std::string& error);
    // `name` is used in error texts.
    bool LoadBytes(std::vector<uint8_t> bytes, const std::string& name, std::string& error);

    const InputRecordingInfo& info() const { return info_; }
    const InputRecordingEnd& end() const { return end_; }
    int64_t frameCount() const { return end_.frames; }
    int64_t framesPlayed() const { return played_; }
    bool finished() const { return played_ >= end_.frames; }

    // Writes the next recorded frame's input into the system. False once every frame is played.
    bool ApplyNext(InputSystem& input);
    // What the frame last applied was recorded with: its real step, and the screen size (0 when
    // the recording names none).
    float frameSeconds() const { return current_.frameSeconds; }
    int screenWidth() const { return current_.screenWidth; }
    int screenHeight() const { return current_.screenHeight; }
    uint16_t formatVersion() const { return version_; }

  private:
    std::vector<uint8_t> bytes_;
    size_t framesStart_ = 0;
    size_t cursor_ = 0;
    uint64_t repeatsLeft_ = 0;
    int64_t played_ = 0;
    InputSnapshot current_;
    uint16_t version_ = 0;
    InputRecordingInfo info_;
    InputRecordingEnd end_;
};

}  // namespace orvo
