/*
 * Turns a stream of per-frame input snapshots into bytes held in memory. The constructor writes
 * the header, then each captured frame is compared with the one before: an equal frame only raises
 * a counter, a different one first flushes that counter and then appends just the parts that
 * differ. Finish and Save work on a copy with the pending repeats and the end mark added, so the
 * recorder's own buffer stays open-ended.
 */
#include "platform/input/InputRecorder.h"

#include <cstring>

#include "platform/serialization/DurableFile.h"

namespace orvo {

namespace {

using Format = InputRecordingFormat;

// Seven bits go out per byte, lowest first, with the top bit set while more follow: 300 becomes
// 0xAC 0x02, and 0 still takes one byte.
void PutVarint(std::vector<uint8_t>& out, uint64_t v) {
    while (v >= 0x80) {
        out.push_back(static_cast<uint8_t>(v | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<uint8_t>(v));
}

void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Copies the bit pattern rather than converting, so the stored number is exactly the one captured.
void PutFloat(std::vector<uint8_t>& out, float f) {
    uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    PutU32(out, bits);
}

void PutVector(std::vector<uint8_t>& out, Vector2 v) {
    PutFloat(out, v.x);
    PutFloat(out, v.y);
}

void PutText(std::vector<uint8_t>& out, const std::string& s) {
    PutVarint(out, s.size());
    out.insert(out.end(), s.begin(), s.end());
}

// Exact comparison, with no tolerance: the smallest movement counts as a change. A NaN never
// equals itself, so it would be written again each frame.
bool Same(Vector2 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}

// Value bits start at 0 and flag bits at kFlagsBit, so an action whose value and buttons both
// change sets two bits: for action 2 these are bits 2 and 10, giving 0x404. Zero means the frame
// can be folded into a repeat.
uint32_t ChangeMask(const InputSnapshot& before, const InputSnapshot& now) {
    uint32_t mask = 0;
    for (int i = 0; i < InputSystem::kActionCount; ++i) {
        const auto& a = before.actions[static_cast<size_t>(i)];
        const auto& b = now.actions[static_cast<size_t>(i)];
        if (!Same(a.value, b.value)) mask |= 1u << i;
        if (a.flags != b.flags) mask |= 1u << (Format::kFlagsBit + i);
    }
    if (before.scheme != now.scheme) mask |= 1u << Format::kSchemeBit;
    if (!Same(before.pointer, now.pointer)) mask |= 1u << Format::kPointerBit;
    if (!Same(before.scroll, now.scroll)) mask |= 1u << Format::kScrollBit;
    if (before.toolKeys != now.toolKeys) mask |= 1u << Format::kToolKeysBit;
    if (before.frameSeconds != now.frameSeconds) mask |= 1u << Format::kFrameStepBit;
    if (before.screenWidth != now.screenWidth || before.screenHeight != now.screenHeight)
        mask |= 1u << Format::kScreenSizeBit;
    return mask;
}

}  // namespace

InputRecorder::InputRecorder(const InputRecordingInfo& info) {
    bytes_.reserve(size_t{1} << 16);
    bytes_.insert(bytes_.end(), std::begin(Format::kMagic), std::end(Format::kMagic));
    PutU16(bytes_, Format::kVersion);
    PutText(bytes_, info.build);
    PutU32(bytes_, info.seed);
    PutVarint(bytes_, info.fields.size());
    for (const auto& [key, value] : info.fields) {
        PutText(bytes_, key);
        PutText(bytes_, value);
    }
}

// Writes nothing for a count of zero, because the reader refuses an empty repeat.
void InputRecorder::FlushRepeats() {
    if (pendingRepeats_ == 0) return;
    bytes_.push_back(Format::kRepeat);
    PutVarint(bytes_, pendingRepeats_);
    pendingRepeats_ = 0;
}

void InputRecorder::Capture(InputSystem& input) {
    Capture(input, Format::kDefaultFrameSeconds, 0, 0);
}

void InputRecorder::Capture(InputSystem& input, float frameSeconds, int screenWidth,
                            int screenHeight) {
    InputSnapshot now = InputSnapshot::Capture(input);
    now.frameSeconds = frameSeconds;
    // Zero or negative sizes become 0, so the unsigned casts further down never see a negative
    // number.
    now.screenWidth = screenWidth > 0 ? screenWidth : 0;
    now.screenHeight = screenHeight > 0 ? screenHeight : 0;
    ++frames_;
    uint32_t mask = ChangeMask(previous_, now);
    // previous_ can stay as it is here, since the comparison found no difference from it.
    if (mask == 0) {
        ++pendingRepeats_;
        return;
    }
    // The waiting repeats stand for the state before this frame, so they must precede its record.
    FlushRepeats();
    bytes_.push_back(Format::kChanged);
    PutVarint(bytes_, mask);
    // The parts carry no tags of their own. Their order, all values before all flags and then the
    // single fields, is the only thing that tells them apart.
    for (int i = 0; i < InputSystem::kActionCount; ++i) {
        if (mask & (1u << i)) PutVector(bytes_, now.actions[static_cast<size_t>(i)].value);
    }
    for (int i = 0; i < InputSystem::kActionCount; ++i) {
        if (mask & (1u << (Format::kFlagsBit + i)))
            bytes_.push_back(now.actions[static_cast<size_t>(i)].flags);
    }
    if (mask & (1u << Format::kSchemeBit)) PutText(bytes_, now.scheme);
    if (mask & (1u << Format::kPointerBit)) PutVector(bytes_, now.pointer);
    if (mask & (1u << Format::kScrollBit)) PutVector(bytes_, now.scroll);
    if (mask & (1u << Format::kToolKeysBit)) bytes_.push_back(now.toolKeys);
    if (mask & (1u << Format::kFrameStepBit)) PutFloat(bytes_, now.frameSeconds);
    if (mask & (1u << Format::kScreenSizeBit)) {
        PutVarint(bytes_, static_cast<uint64_t>(now.screenWidth));
        PutVarint(bytes_, static_cast<uint64_t>(now.screenHeight));
    }
    // Replaced only after the record is written, and now is not used again after the move.
    previous_ = std::move(now);
}

// The frame count comes from the caller, not from frames_. Check refuses a recording whose end
// mark disagrees with its records, so pass the number of frames captured.
std::vector<uint8_t> InputRecorder::Finish(const InputRecordingEnd& end) const {
    std::vector<uint8_t> out = bytes_;
    if (pendingRepeats_ > 0) {
        out.push_back(Format::kRepeat);
        PutVarint(out, pendingRepeats_);
    }
    out.push_back(Format::kEnd);
    PutVarint(out, static_cast<uint64_t>(end.frames));
    PutText(out, end.endStateHash);
    return out;
}

bool InputRecorder::Save(const std::string& path, const InputRecordingEnd& end,
                         std::string& error) const {
    std::vector<uint8_t> bytes = Finish(end);
    return DurableFile::Replace(path, bytes, error);
}

}  // namespace orvo
