#pragma once

#include <cstdint>
#include <string>

namespace orvo {

// What the recording session saw at its end: the frames it ran and the hash of its end state.
struct InputRecordingEnd {
    int64_t frames = 0;
    std::string endStateHash;
};

}  // namespace orvo
