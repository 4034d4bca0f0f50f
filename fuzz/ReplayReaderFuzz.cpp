// Feeds arbitrary bytes to the recording reader. Whatever it accepts must hold no more frames
// than a recording may, and its records must read back to exactly the frames its end mark
// counts; anything else must be refused with a reason, without a crash, undefined behaviour or
// an unbounded allocation (the sanitizers and libFuzzer's limits catch those).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/input/InputRecordingReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace orvo;
    std::vector<uint8_t> bytes(data, data + size);
    InputRecordingInfo info;
    InputRecordingEnd end;
    size_t cursor = 0;
    std::string error;
    if (!InputRecordingReader::Check(bytes, "fuzz.rec", info, end, cursor, error)) {
        if (error.empty()) __builtin_trap();  // a refusal always says why
        return 0;
    }
    if (end.frames < 0 || static_cast<uint64_t>(end.frames) > InputRecordingFormat::kMaxFrames)
        __builtin_trap();
    InputSnapshot state;
    uint64_t played = 0;
    while (played < static_cast<uint64_t>(end.frames)) {
        uint64_t frames = InputRecordingReader::NextRecord(bytes, cursor, state);
        if (frames == 0 || cursor > bytes.size()) __builtin_trap();
        played += frames;
    }
    if (played != static_cast<uint64_t>(end.frames)) __builtin_trap();
    return 0;
}
