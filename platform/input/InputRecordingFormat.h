#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/input/InputRecordingEnd.h"
#include "platform/input/InputRecordingInfo.h"

namespace orvo {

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
    // The most frames a recording may hold: a hundred hours at 60 frames a second, far beyond
    // any session one process plays (a long soak spreads its hours over many processes), and
    // small enough that a replay of it ends. Counts above it, and totals that would wrap, are
    // refused at load; a recording session stops when it reaches it.
    static constexpr uint64_t kMaxFrames = uint64_t{100} * 60 * 60 * 60;
    // Larger files are refused unread.
    static constexpr size_t kMaxFileBytes = size_t{512} << 20;
};

}  // namespace orvo
