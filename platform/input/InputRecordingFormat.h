#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvo {

// What a recorded input stream says about itself: the build that recorded it, the seed of the
// random generator and whatever else the recording session needs to start the same way again
// (named text fields, in order).
struct InputRecordingInfo {
    std::string build;
    uint32_t seed = 0;
    std::vector<std::pair<std::string, std::string>> fields;

    // The value of the named field, or "" when it is absent.
    std::string Field(std::string_view key) const {
        for (const auto& [k, v] : fields) {
            if (k == key) return v;
        }
        return {};
    }
};

// What the recording session saw at its end: the frames it ran and the hash of its end state.
struct InputRecordingEnd {
    int64_t frames = 0;
    std::string endStateHash;
};

// The layout of a recording file. Little-endian throughout; counts and lengths are unsigned
// LEB128 varints; texts are a varint length and the bytes.
//   magic "ORVOINPT", u16 format version
//   header: text build, u32 seed, varint field count, (text key, text value) per field
//   frames: records, each one of
//     kRepeat  varint n        n more frames with the same input as the frame before
//     kChanged varint mask ... one frame; the mask says which parts follow, in bit order:
//              bits 0-7 the actions' values (two floats), bits 8-15 their button flags (one
//              byte), bit 16 the control scheme (text), 17 the pointer and 18 the wheel (two
//              floats each), 19 the tool keys (one byte)
//   kEnd, then varint frame count and text end-state hash
// Before the first frame the input is at rest: zero values, no buttons, keyboard and mouse.
struct InputRecordingFormat {
    static constexpr char kMagic[8] = {'O', 'R', 'V', 'O', 'I', 'N', 'P', 'T'};
    static constexpr uint16_t kVersion = 1;
    static constexpr uint8_t kRepeat = 0x00;
    static constexpr uint8_t kChanged = 0x01;
    static constexpr uint8_t kEnd = 0xFF;
    static constexpr int kFlagsBit = 8;
    static constexpr int kSchemeBit = 16;
    static constexpr int kPointerBit = 17;
    static constexpr int kScrollBit = 18;
    static constexpr int kToolKeysBit = 19;
    // Larger files are refused unread.
    static constexpr size_t kMaxFileBytes = size_t{512} << 20;
};

}  // namespace orvo
