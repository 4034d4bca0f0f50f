/*
 * Checks that recorded input survives the trip through bytes and that a recording which cannot be
 * played is refused at load. Scripts set up the InputSystem singleton, InputRecorder captures it
 * frame by frame, and InputReplay writes the captured state back into the same singleton. Spoiled
 * copies of a real recording cover damage in general. For frame counts no recorder could produce
 * in a test, PutVarint() and Crafted() build the bytes by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/InputRecorder.h"
#include "platform/input/InputReplay.h"
#include "platform/input/InputSystem.h"
#include "support/EngineFixture.h"

namespace orvo::test {
namespace {

// Input as a frame of a recording session leaves it for the game to read.
using Script = void (*)(InputSystem&);

// One entry per recorded frame, ten in all; the damage test states this number literally when it
// finishes its recording.
const Script kFrames[] = {
    [](InputSystem&) {},  // at rest
    [](InputSystem& in) {
        in.Move().SetValue({0.3f, -1.0f});
    },
    [](InputSystem& in) {
        in.Move().SetValue({0.3f, -1.0f});
        in.Attack().SetHeld(true);  // goes down: pressed and performed this frame
    },
    [](InputSystem& in) { in.Attack().SetHeld(true); },  // stays down
    [](InputSystem& in) { in.Attack().SetHeld(true); },
    [](InputSystem& in) {
        in.SetControlScheme(InputSystem::kGamepadScheme);
        in.Submit().Perform();
        in.Aim().SetValue({-0.0f, 0.70710677f});
    },
    [](InputSystem& in) {
        in.SetPointerPosition({640.5f, 360.25f});
        in.AddScroll({0, 1});
        in.PressToolKey(4);
    },
    [](InputSystem&) {},
    [](InputSystem&) {},
    [](InputSystem&) {},
};

class InputRecordingTest : public EngineTest {
  protected:
    static InputSystem& input() { return InputSystem::Get(); }

    // Plays kFrames as a session would, capturing each frame just before it runs; returns the
    // snapshots the frames saw.
    std::vector<InputSnapshot> Record(InputRecorder& recorder) {
        std::vector<InputSnapshot> seen;
        for (Script frame : kFrames) {
            frame(input());
            // Captured after the script has written the input and before the frame runs, the same
            // point at which the replay loop applies it.
            recorder.Capture(input());
            seen.push_back(InputSnapshot::Capture(input()));
            RunFrames(1, 1.0 / 60.0);
        }
        return seen;
    }
};

TEST_F(InputRecordingTest, AReplayPutsBackWhatEveryFrameRead) {
    InputRecordingInfo info{"9.9.9", 77, {{"character", "2"}, {"player", "bot"}}};
    InputRecorder recorder(info);
    std::vector<InputSnapshot> seen = Record(recorder);
    // The caller supplies the frame count, and it has to match what was captured: a recording
    // whose end mark disagrees is refused at load.
    std::vector<uint8_t> bytes = recorder.Finish({static_cast<int64_t>(seen.size()), "abc123"});

    // Clears what the recording pass left behind, so that the snapshots below can match only
    // through what the replay writes.
    input().ClearAll();
    input().SetControlScheme(InputSystem::kKeyboardMouseScheme);
    InputReplay replay;
    std::string error;
    ASSERT_TRUE(replay.LoadBytes(bytes, "take", error)) << error;
    EXPECT_EQ(replay.info().build, "9.9.9");
    EXPECT_EQ(replay.info().seed, 77u);
    EXPECT_EQ(replay.info().Field("character"), "2");
    EXPECT_EQ(replay.info().Field("missing"), "");
    EXPECT_EQ(replay.end().endStateHash, "abc123");
    // Fatal on a mismatch, since the loop below takes one recorded frame for each snapshot.
    ASSERT_EQ(replay.frameCount(), static_cast<int64_t>(seen.size()));
    for (size_t i = 0; i < seen.size(); ++i) {
        // Whatever a device wrote meanwhile is overwritten.
        input().Move().SetValue({9, 9});
        ASSERT_TRUE(replay.ApplyNext(input()));
        EXPECT_TRUE(InputSnapshot::Capture(input()) == seen[i]) << "frame " << i;
        RunFrames(1, 1.0 / 60.0);
    }
    EXPECT_TRUE(replay.finished());
    EXPECT_FALSE(replay.ApplyNext(input()));
}

TEST_F(InputRecordingTest, FramesThatChangeNothingCostNoMoreThanTheirCount) {
    InputRecorder quiet({"1", 1, {}});
    InputRecorder busy({"1", 1, {}});
    // Set once and left alone: the 10000 captures that follow see the same state, with no engine
    // frame run between them.
    input().Move().SetValue({1, 0});
    for (int i = 0; i < 10000; ++i) quiet.Capture(input());
    for (int i = 0; i < 10000; ++i) {
        // The stick flips between 0 and 1, so no capture equals its predecessor and run lengths
        // cannot help.
        input().Move().SetValue({static_cast<float>(i % 2), 0});
        busy.Capture(input());
    }
    size_t quietBytes = quiet.Finish({10000, ""}).size();
    EXPECT_LT(quietBytes, 64u) << "a held stick is one change and one run length";
    EXPECT_GT(busy.Finish({10000, ""}).size(), 10000u * 4);
}

// `spoil` edits the bytes in place, and `reason` is a fragment the error must contain, so a case
// fails if the file is refused for a different cause.
struct Damage {
    const char* what;
    void (*spoil)(std::vector<uint8_t>&);
    const char* reason;
};

TEST_F(InputRecordingTest, ADamagedOrForeignFileIsRefusedWithTheReason) {
    InputRecorder recorder({"1", 5, {{"k", "v"}}});
    Record(recorder);
    const std::vector<uint8_t> good = recorder.Finish({10, "h"});
    // The wrong-count case changes the third byte from the end, the 10 that precedes the hash's
    // length and its single letter. The other bytes stay valid, so only the comparison with the
    // frames actually held can catch it.
    const Damage cases[] = {
        {"another kind of file", [](std::vector<uint8_t>& b) { b[0] = 'X'; }, "ORVOINPT"},
        {"a later format", [](std::vector<uint8_t>& b) { b[8] = 3; }, "recording format 3"},
        {"cut short", [](std::vector<uint8_t>& b) { b.resize(b.size() - 4); }, "damaged"},
        {"bytes after the end", [](std::vector<uint8_t>& b) { b.push_back(0); }, "after the end"},
        {"an unknown record",
         [](std::vector<uint8_t>& b) {
             // The first frame record follows the header: version 2 bytes, build "1" (2),
             // seed (4), one field "k" = "v" (1 + 2 + 2).
             b[8 + 2 + 2 + 4 + 5] = 0x42;
         },
         "unknown frame record"},
        {"a wrong frame count", [](std::vector<uint8_t>& b) { b[b.size() - 3] = 11; }, "counts 11"},
        {"empty", [](std::vector<uint8_t>& b) { b.clear(); }, "ORVOINPT"},
    };
    for (const Damage& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> bytes = good;
        c.spoil(bytes);
        InputReplay replay;
        std::string error;
        EXPECT_FALSE(replay.LoadBytes(bytes, "take.rec", error));
        EXPECT_NE(error.find("take.rec"), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // A failed load must leave the replay with no frames, even where the damage sits at the
        // very end, after good frame records.
        EXPECT_FALSE(replay.ApplyNext(input())) << "nothing plays from a refused file";
    }
}

// Writes seven bits per byte, lowest first, with the top bit set on all but the last byte. 300
// becomes 0xAC 0x02: the low seven bits with the flag, then 300 >> 7 = 2. Zero still takes one
// byte, and a full 64-bit value takes ten.
void PutVarint(std::vector<uint8_t>& out, uint64_t v) {
    while (v >= 0x80) {
        out.push_back(static_cast<uint8_t>(v | 0x80));
        v >>= 7;
    }
    out.push_back(static_cast<uint8_t>(v));
}

// A hand-made recording of input at rest: the header (build "1", seed 0, no fields), one repeat
// record per count, then the end mark with `endCount`.
std::vector<uint8_t> Crafted(std::vector<uint64_t> repeats, uint64_t endCount) {
    std::vector<uint8_t> b;
    b.reserve(64);
    for (char c : InputRecordingFormat::kMagic) b.push_back(static_cast<uint8_t>(c));
    // In order: format version 1 in two bytes, low byte first; the build's length and its one
    // character; four seed bytes; a field count of 0. int{'1'} keeps the list to one type, without
    // which the loop would not compile.
    for (int c : {1, 0, 1, int{'1'}, 0, 0, 0, 0, 0}) b.push_back(static_cast<uint8_t>(c));
    for (uint64_t n : repeats) {
        // No input state is written before the first repeat, so what is repeated is input at rest.
        b.push_back(InputRecordingFormat::kRepeat);
        PutVarint(b, n);
    }
    b.push_back(InputRecordingFormat::kEnd);
    PutVarint(b, endCount);
    // The end-state hash: a length of 1, then its letter.
    b.push_back(1);
    b.push_back('h');
    return b;
}

// Counts no session reaches, or that wrap the 64-bit total, would play for ever (or for no
// frame at all): they are refused at load. The most a recording may hold still plays.
TEST_F(InputRecordingTest, FrameCountsBeyondWhatARecordingMayHoldAreRefused) {
    constexpr uint64_t kMax = InputRecordingFormat::kMaxFrames;
    // In the first four cases the end mark agrees with the 64-bit sum of the repeats, so comparing
    // the two is not enough. 2^63 + 2^63 wraps to 0 and matches an end mark of 0, and 2^64 - 1
    // reads as -1 once signed. The fifth holds 5 frames but claims kMax + 5, and must be refused
    // for the limit. The last reaches exactly kMax in two records, which pins the limit as
    // inclusive.
    struct Case {
        const char* what;
        std::vector<uint64_t> repeats;
        uint64_t endCount;
        bool accepted;
    } cases[] = {
        {"2^62 repeats", {uint64_t{1} << 62}, uint64_t{1} << 62, false},
        {"2^64 - 1 repeats (-1 frames)", {~uint64_t{0}}, ~uint64_t{0}, false},
        {"two repeats that wrap to 0", {uint64_t{1} << 63, uint64_t{1} << 63}, 0, false},
        {"one frame over the most", {kMax, 1}, kMax + 1, false},
        {"an end mark over the most", {5}, kMax + 5, false},
        {"the most a recording may hold", {kMax - 1, 1}, kMax, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InputReplay replay;
        std::string error;
        EXPECT_EQ(replay.LoadBytes(Crafted(c.repeats, c.endCount), "crafted.rec", error),
                  c.accepted)
            << error;
        if (c.accepted) {
            EXPECT_EQ(replay.frameCount(), static_cast<int64_t>(kMax));
            // One frame is enough to show that it plays; running through kMax frames is not
            // attempted.
            EXPECT_TRUE(replay.ApplyNext(input()));
        } else {
            // The error must speak of the limit, so a refusal on other grounds, such as a count
            // mismatch, does not pass.
            EXPECT_NE(error.find("a recording may hold"), std::string::npos) << error;
            EXPECT_FALSE(replay.ApplyNext(input()));
        }
    }
}

}  // namespace
}  // namespace orvo::test
