/*
 * Records a short scripted input session, loads the resulting bytes and checks that the replay
 * hands each frame the input it had when recorded. Record() runs the kFrames scripts against the
 * InputSystem singleton, feeding an InputRecorder and keeping a snapshot per frame to compare
 * with; Finish() then gives the bytes that InputReplay loads. Recording and replay act on that one
 * singleton, so the round trip resets it in between. The other tests bound the size of the output
 * and spoil good bytes to see them refused.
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

// Ten scripts, one per frame. The damage test closes its recording with a literal count of 10, so
// adding or removing a script here means changing that number too.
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
            // Recorder and snapshot read the same state with no frame run between them, so seen[i]
            // is exactly what the matching ApplyNext() has to restore.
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
    std::vector<uint8_t> bytes = recorder.Finish({static_cast<int64_t>(seen.size()), "abc123"});

    // The sixth script switched to the gamepad scheme. Going back to keyboard and mouse here means
    // the switch can only reappear if the replay brings it.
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
    ASSERT_EQ(replay.frameCount(), static_cast<int64_t>(seen.size()));
    for (size_t i = 0; i < seen.size(); ++i) {
        // Whatever a device wrote meanwhile is overwritten.
        input().Move().SetValue({9, 9});
        // Must follow the {9, 9} write and precede the snapshot: a replay that left the stick
        // alone would then show 9, 9 instead of the recorded value.
        ASSERT_TRUE(replay.ApplyNext(input()));
        EXPECT_TRUE(InputSnapshot::Capture(input()) == seen[i]) << "frame " << i;
        RunFrames(1, 1.0 / 60.0);
    }
    EXPECT_TRUE(replay.finished());
    // One call past the tenth frame reports false rather than starting over or repeating the last
    // frame.
    EXPECT_FALSE(replay.ApplyNext(input()));
}

TEST_F(InputRecordingTest, FramesThatChangeNothingCostNoMoreThanTheirCount) {
    InputRecorder quiet({"1", 1, {}});
    InputRecorder busy({"1", 1, {}});
    input().Move().SetValue({1, 0});
    for (int i = 0; i < 10000; ++i) quiet.Capture(input());
    for (int i = 0; i < 10000; ++i) {
        // Alternates 0, 1, 0, 1, so each capture differs from the one before and no two
        // neighbouring frames can share a run.
        input().Move().SetValue({static_cast<float>(i % 2), 0});
        busy.Capture(input());
    }
    size_t quietBytes = quiet.Finish({10000, ""}).size();
    EXPECT_LT(quietBytes, 64u) << "a held stick is one change and one run length";
    // More than 40000 bytes for 10000 changing frames, which shows that the small size above comes
    // from the input standing still.
    EXPECT_GT(busy.Finish({10000, ""}).size(), 10000u * 4);
}

struct Damage {
    const char* what;
    void (*spoil)(std::vector<uint8_t>&);
    const char* reason;
};

TEST_F(InputRecordingTest, ADamagedOrForeignFileIsRefusedWithTheReason) {
    InputRecorder recorder({"1", 5, {{"k", "v"}}});
    Record(recorder);
    const std::vector<uint8_t> good = recorder.Finish({10, "h"});
    // Offsets count from the 8-byte magic: b[8] is the first version byte, and 8 + 2 + 2 + 4 + 5 =
    // 21 is the first byte after the header. The recording ends in an end mark, the count 10, a
    // length of 1 and 'h', so cutting four bytes removes that whole ending and b[size - 3] is the
    // count.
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
        // A new copy per case, so that one kind of damage does not carry over into the next.
        std::vector<uint8_t> bytes = good;
        c.spoil(bytes);
        InputReplay replay;
        std::string error;
        EXPECT_FALSE(replay.LoadBytes(bytes, "take.rec", error));
        EXPECT_NE(error.find("take.rec"), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_FALSE(replay.ApplyNext(input())) << "nothing plays from a refused file";
    }
}

}  // namespace
}  // namespace orvo::test
