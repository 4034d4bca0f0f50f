#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/input/InputRecordingFormat.h"
#include "platform/input/InputSnapshot.h"

namespace orvo {

// Reads the bytes of a recording (InputRecordingFormat). Nothing here touches the input system
// or the engine, so the reader can be tried on any bytes by itself.
class InputRecordingReader {
  public:
    // Checks the whole stream: the header goes to `info`, the end mark to `end` and the offset
    // of the first frame record to `framesStart`. False with a reason naming `name` for a
    // damaged or foreign stream, or one whose frame counts exceed kMaxFrames or wrap.
    static bool Check(const std::vector<uint8_t>& bytes, const std::string& name,
                      InputRecordingInfo& info, InputRecordingEnd& end, size_t& framesStart,
                      std::string& error);
    // Reads the frame record at `cursor` of a checked stream into `state`, moves `cursor` past
    // it and returns the frames it stands for.
    static uint64_t NextRecord(const std::vector<uint8_t>& bytes, size_t& cursor,
                               InputSnapshot& state);
};

}  // namespace orvo
