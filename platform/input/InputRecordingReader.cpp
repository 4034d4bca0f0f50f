/*
 * Decodes a recording in two passes over the same bytes. Check walks the stream from the magic to
 * the end mark, filling in the header and end and reporting where the frames begin; NextRecord
 * then decodes one record per call and does no error reporting, so it depends on Check having
 * succeeded. Both read through Reader and share ReadChange. The caller carries the cursor and the
 * snapshot from call to call, since a change record holds only differences.
 */
#include "platform/input/InputRecordingReader.h"

#include <cstring>

namespace orvo {

namespace {

using Format = InputRecordingFormat;

// Reads the recording's bytes, remembering the first fault with the offset it was found at.
class Reader {
  public:
    // Keeps a reference to the bytes, so the vector must outlive the reader and stay unmodified.
    Reader(const std::vector<uint8_t>& bytes, size_t at) : bytes_(bytes), at_(at) {}

    size_t offset() const { return at_; }
    bool ok() const { return fault_.empty(); }
    const std::string& fault() const { return fault_; }
    bool atEnd() const { return at_ >= bytes_.size(); }

    // Later faults are mostly consequences of the first, so only the first is kept. The offset is
    // the current position, which for a bad tag is the byte just after it.
    void Fail(const std::string& what) {
        if (fault_.empty()) fault_ = what + " at byte " + std::to_string(at_);
    }
    // At the end it returns 0 without advancing, so callers must ask ok() before trusting a zero.
    uint8_t Byte(const char* what) {
        if (at_ >= bytes_.size()) {
            Fail(std::string("the file ends inside ") + what);
            return 0;
        }
        return bytes_[at_++];
    }
    // Reverses the recorder's seven-bit groups: 0xAC 0x02 gives 44 + (2 << 7) = 300. The shift
    // limit allows ten bytes at most, so a run of continuation bytes cannot loop on.
    uint64_t Varint(const char* what) {
        uint64_t v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            uint8_t b = Byte(what);
            if (!ok()) return 0;
            v |= static_cast<uint64_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) return v;
        }
        Fail(std::string("an over-long number in ") + what);
        return 0;
    }
    uint32_t U32(const char* what) {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(Byte(what)) << (8 * i);
        return v;
    }
    float Float(const char* what) {
        uint32_t bits = U32(what);
        float f = 0.0f;
        std::memcpy(&f, &bits, sizeof f);
        return f;
    }
    Vector2 Vector(const char* what) {
        float x = Float(what);
        float y = Float(what);
        return {x, y};
    }
    std::string Text(const char* what) {
        uint64_t n = Varint(what);
        if (!ok()) return {};
        // Compared with the bytes left rather than by adding n to at_, which could wrap for a huge
        // n. It also comes before the string is built, so a false length allocates nothing.
        if (n > bytes_.size() - at_) {
            Fail(std::string("a text longer than the file in ") + what);
            return {};
        }
        std::string s(reinterpret_cast<const char*>(bytes_.data() + at_), n);
        at_ += n;
        return s;
    }

  private:
    const std::vector<uint8_t>& bytes_;
    size_t at_;
    std::string fault_;
};

// Reads one kChanged record's body into `state`.
void ReadChange(Reader& r, InputSnapshot& state) {
    uint64_t mask = r.Varint("a frame's change mask");
    if (mask >> (Format::kToolKeysBit + 1)) r.Fail("a change mask with unknown parts");
    for (int i = 0; i < InputSystem::kActionCount && r.ok(); ++i) {
        if (mask & (1u << i)) state.actions[static_cast<size_t>(i)].value = r.Vector("a value");
    }
    for (int i = 0; i < InputSystem::kActionCount && r.ok(); ++i) {
        if (!(mask & (1u << (Format::kFlagsBit + i)))) continue;
        uint8_t flags = r.Byte("button flags");
        // Only the low three bits may be set: 7 passes, 8 is a fault.
        if (flags > 7) r.Fail("unknown button flags");
        state.actions[static_cast<size_t>(i)].flags = flags;
    }
    if (mask & (1u << Format::kSchemeBit)) state.scheme = r.Text("the control scheme");
    if (mask & (1u << Format::kPointerBit)) state.pointer = r.Vector("the pointer");
    if (mask & (1u << Format::kScrollBit)) state.scroll = r.Vector("the wheel");
    if (mask & (1u << Format::kToolKeysBit)) state.toolKeys = r.Byte("the tool keys");
}

std::string TooManyFrames(uint64_t counted, uint64_t more) {
    return "more frames than the " + std::to_string(Format::kMaxFrames) +
           " a recording may hold (" + std::to_string(counted) + " and then " +
           std::to_string(more) + " more)";
}

}  // namespace

// Clears `info` and `end` first so nothing from an earlier call survives. The outputs may be
// partly filled on failure, so use them only when this returns true.
bool InputRecordingReader::Check(const std::vector<uint8_t>& bytes, const std::string& name,
                                 InputRecordingInfo& info, InputRecordingEnd& end,
                                 size_t& framesStart, std::string& error) {
    info = InputRecordingInfo();
    end = InputRecordingEnd();
    // The size test comes first so that memcmp never reads past a short file.
    if (bytes.size() < sizeof Format::kMagic ||
        std::memcmp(bytes.data(), Format::kMagic, sizeof Format::kMagic) != 0) {
        error = name + ": not an input recording (the file does not start with ORVOINPT)";
        return false;
    }
    Reader r(bytes, sizeof Format::kMagic);
    // The low byte is read in its own statement, because the operands of | have no guaranteed
    // order and both calls move the cursor.
    uint16_t version = r.Byte("the format version");
    version = static_cast<uint16_t>(version | (r.Byte("the format version") << 8));
    // The version is settled before the rest is parsed. A file cut off here falls through and is
    // reported as damaged, not as another format.
    if (r.ok() && version != Format::kVersion) {
        error = name + ": recording format " + std::to_string(version) + ", this build reads " +
                std::to_string(Format::kVersion);
        return false;
    }
    info.build = r.Text("the build version");
    info.seed = r.U32("the seed");
    uint64_t fields = r.Varint("the header's field count");
    // The count is not trusted for reserving memory; a huge one simply stops at the first fault
    // when the bytes run out.
    for (uint64_t i = 0; i < fields && r.ok(); ++i) {
        std::string key = r.Text("a header field");
        std::string value = r.Text("a header field");
        info.fields.emplace_back(std::move(key), std::move(value));
    }
    framesStart = r.offset();

    // The whole stream once, so that a fault shows now and not halfway through a replay.
    InputSnapshot state;
    uint64_t counted = 0;
    bool ended = false;
    while (r.ok() && !ended) {
        uint8_t tag = r.Byte("the frames (no end mark)");
        // A failed read returns 0, which is also kRepeat, so the loop leaves before a missing tag
        // can pass for a repeat.
        if (!r.ok()) break;
        if (tag == Format::kRepeat) {
            // The limit is 21,600,000 frames: with 21,599,990 counted, a repeat of 10 fits and one
            // of 11 is refused.
            uint64_t n = r.Varint("a repeat count");
            if (r.ok() && n == 0) r.Fail("an empty repeat");
            // Compared before adding, so that no count can wrap the total.
            if (r.ok() && n > Format::kMaxFrames - counted) r.Fail(TooManyFrames(counted, n));
            counted += n;
        } else if (tag == Format::kChanged) {
            ReadChange(r, state);
            // A change stands for one frame, so a total already at the limit has no room for it.
            if (r.ok() && counted >= Format::kMaxFrames) r.Fail(TooManyFrames(counted, 1));
            ++counted;
        } else if (tag == Format::kEnd) {
            uint64_t frames = r.Varint("the frame count");
            if (r.ok() && frames > Format::kMaxFrames) {
                r.Fail("an end mark of " + std::to_string(frames) + " frames, more than the " +
                       std::to_string(Format::kMaxFrames) + " a recording may hold");
            }
            end.frames = static_cast<int64_t>(frames);
            end.endStateHash = r.Text("the end-state hash");
            ended = true;
        } else {
            r.Fail("an unknown frame record " + std::to_string(tag));
        }
    }
    if (r.ok() && !r.atEnd()) r.Fail("bytes after the end mark");
    // A repeat of 5 and one change must meet an end mark of 6, which exposes lost or added
    // records.
    if (r.ok() && counted != static_cast<uint64_t>(end.frames)) {
        r.Fail("the end mark counts " + std::to_string(end.frames) + " frames but " +
               std::to_string(counted) + " are recorded");
    }
    if (!r.ok()) {
        error = name + ": damaged recording: " + r.fault();
        return false;
    }
    return true;
}

// A repeat leaves `state` alone and returns its length, so the caller runs the same input that
// many times. Start at framesStart with a fresh snapshot and stop once the end mark's frame count
// is reached: any tag other than kRepeat, the end mark included, is decoded as a change.
uint64_t InputRecordingReader::NextRecord(const std::vector<uint8_t>& bytes, size_t& cursor,
                                          InputSnapshot& state) {
    // Checked at load: every record here is whole.
    Reader r(bytes, cursor);
    uint8_t tag = r.Byte("a frame");
    uint64_t frames = 1;
    if (tag == Format::kRepeat) {
        frames = r.Varint("a repeat count");
    } else {
        ReadChange(r, state);
    }
    cursor = r.offset();
    return frames;
}

}  // namespace orvo
