/*
 * Checks the path from raw device events to the game's actions. Events collect in the router
 * between frames, Apply writes them into the actions of the InputSystem, and RunFrames then ends
 * the frame. Flags that hold for one frame must therefore be read between Apply and RunFrames,
 * which is why there is a helper that only applies. The tests cover the stick's dead zone, the
 * control scheme that follows the device in use, presses shorter than a frame, and the release of
 * controls when a gamepad is lost.
 */
#include "platform/input/InputRouter.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/input/InputSystem.h"
#include "support/EngineFixture.h"

namespace orvo {
namespace {

class InputRouterTest : public test::EngineTest {
  protected:
    // One frame as the desktop loop runs it: device state in, actions written, frame run.
    void Frame() {
        router.Apply(input());
        RunFrames(1);
    }
    // Applies without running the frame, so the per-frame flags can still be read.
    void ApplyOnly() { router.Apply(input()); }
    static InputSystem& input() { return InputSystem::Get(); }
    // Each test gets a new router with no control held, whereas the input system is one instance
    // shared by all tests.
    InputRouter router;
};

struct DeadZoneCase {
    Vector2 raw;
    Vector2 expected;
};

TEST(StickDeadZone, SmallDeflectionsAreZeroAndTheRestIsStretchedToFullRange) {
    // What a deflection of 0.5 should become when the span between the two edges is stretched to 0
    // to 1. With edges at 0.2 and 0.8, for example, it would be 0.3 / 0.6 = 0.5. Using the
    // constants keeps the test valid when the edges are tuned.
    const float half = (0.5f - InputRouter::kStickDeadZoneMin) /
                       (InputRouter::kStickDeadZoneMax - InputRouter::kStickDeadZoneMin);
    // The length of the deflection decides, not the single axis: (0.08, -0.08) has length 0.113
    // and reads as zero, while (0.8, 0.8) has length 1.13 and is cut to 1. Both edges have a row
    // of their own: the inner one still gives zero, the outer one already gives full deflection.
    const DeadZoneCase cases[] = {
        {{0.0f, 0.0f}, {0.0f, 0.0f}},
        {{0.1f, 0.0f}, {0.0f, 0.0f}},
        {{0.08f, -0.08f}, {0.0f, 0.0f}},  // radial: a diagonal nudge is still inside
        {{InputRouter::kStickDeadZoneMin, 0.0f}, {0.0f, 0.0f}},
        {{0.5f, 0.0f}, {half, 0.0f}},
        {{0.0f, -0.5f}, {0.0f, -half}},
        {{InputRouter::kStickDeadZoneMax, 0.0f}, {1.0f, 0.0f}},
        {{1.0f, 0.0f}, {1.0f, 0.0f}},
        {{0.8f, 0.8f}, {0.70710678f, 0.70710678f}},  // beyond the outer edge: unit, same direction
    };
    for (const auto& c : cases) {
        Vector2 out = InputRouter::ApplyStickDeadZone(c.raw);
        EXPECT_NEAR(out.x, c.expected.x, 1e-5f) << c.raw.x << "," << c.raw.y;
        EXPECT_NEAR(out.y, c.expected.y, 1e-5f) << c.raw.x << "," << c.raw.y;
    }
}

// Nothing is released in this test, so earlier keys, buttons and axes are still held when the next
// device is used. New activity therefore has to decide the scheme, not the held state.
TEST_F(InputRouterTest, TheSchemeFollowsTheLastDeviceThatWasUsed) {
    EXPECT_FALSE(input().isGamepad());
    router.GamepadConnected();
    router.GamepadButtonDown(GamepadButton::South);
    Frame();
    EXPECT_EQ(input().currentControlScheme(), "Gamepad");

    router.KeyDown(Key::W);
    Frame();
    EXPECT_EQ(input().currentControlScheme(), InputSystem::kKeyboardMouseScheme);

    router.GamepadAxisMoved(GamepadAxis::RightTrigger, 0.9f);
    Frame();
    EXPECT_TRUE(input().isGamepad());

    router.MouseButtonDown(MouseButton::Left);
    Frame();
    EXPECT_FALSE(input().isGamepad());

    router.GamepadAxisMoved(GamepadAxis::LeftX, 0.6f);
    Frame();
    EXPECT_TRUE(input().isGamepad());

    router.MouseWheel({0.0f, 1.0f});
    Frame();
    EXPECT_FALSE(input().isGamepad());
}

TEST_F(InputRouterTest, NoiseDoesNotSwitchAwayFromTheGamepad) {
    router.GamepadConnected();
    router.GamepadButtonDown(GamepadButton::Start);
    // This gives later moves a point to measure from. It shares a frame with the press of Start,
    // and the gamepad still has to win that frame.
    router.MouseMoved({100.0f, 100.0f});
    Frame();
    ASSERT_TRUE(input().isGamepad());

    router.MouseMoved({101.0f, 101.0f});  // a nudged desk, under the travel threshold
    Frame();
    EXPECT_TRUE(input().isGamepad());

    router.GamepadAxisMoved(GamepadAxis::LeftX, 0.05f);  // a resting stick inside its dead zone
    router.KeyUp(Key::W);                                // releases never count as activity
    Frame();
    EXPECT_TRUE(input().isGamepad());

    // More than 40 units from either earlier position, against about 1.4 for the nudge, so this
    // counts as using the mouse.
    router.MouseMoved({140.0f, 120.0f});
    Frame();
    EXPECT_FALSE(input().isGamepad());
    EXPECT_EQ(input().pointerPosition(), Vector2(140.0f, 120.0f));
}

TEST_F(InputRouterTest, RestingStickBelowItsDeadZoneAfterKeyboardUseKeepsKeyboard) {
    router.GamepadConnected();
    router.KeyDown(Key::D);
    // The axis event comes after the key press in the same frame, yet it is too small to count as
    // use, so the later event does not take the scheme.
    router.GamepadAxisMoved(GamepadAxis::RightX, 0.1f);
    Frame();
    EXPECT_FALSE(input().isGamepad());
    EXPECT_EQ(input().Aim().ReadValue(), Vector2());
    EXPECT_EQ(input().Move().ReadValue(), Vector2(1.0f, 0.0f));
}

TEST_F(InputRouterTest, LosingTheLastGamepadReleasesItsControlsAndReturnsToKeyboard) {
    router.GamepadConnected();
    router.GamepadAxisMoved(GamepadAxis::RightTrigger, 1.0f);
    router.GamepadAxisMoved(GamepadAxis::LeftY, 1.0f);
    Frame();
    ASSERT_TRUE(input().Attack().IsPressed());
    ASSERT_TRUE(input().isGamepad());

    // A gamepad that is gone sends no releases. The router has to let go of the trigger and the
    // stick itself, or Attack and Move would stay on for good.
    router.GamepadDisconnected();
    Frame();
    EXPECT_FALSE(input().Attack().IsPressed());
    EXPECT_EQ(input().Move().ReadValue(), Vector2());
    EXPECT_FALSE(input().isGamepad());
}

TEST_F(InputRouterTest, ATapBetweenTwoFramesPerformsOnceAndIsHeldForThatFrameOnly) {
    router.KeyDown(Key::Escape);
    router.KeyUp(Key::Escape);
    // The key is already up when Apply runs. The router has to remember the press for one frame,
    // or a quick tap would be lost.
    ApplyOnly();
    EXPECT_TRUE(input().Pause().WasPerformedThisFrame());
    EXPECT_TRUE(input().Pause().IsPressed());
    RunFrames(1);

    // No new event has arrived; this Apply delivers the release that was held back.
    ApplyOnly();
    EXPECT_FALSE(input().Pause().WasPerformedThisFrame());
    EXPECT_FALSE(input().Pause().IsPressed());
}

// One control of any device, pressed and released before the next frame.
struct Control {
    enum Kind { kKey, kMouse, kPad, kTrigger } kind;
    // The Key, MouseButton or GamepadButton value, depending on kind. The trigger needs none and
    // leaves it at 0.
    int id = 0;
};

// Sends the press and the release with no Apply between them, so both fall into one frame. The
// trigger is an axis, so a full pull and a return to zero take the place of down and up.
void Tap(InputRouter& r, Control c) {
    switch (c.kind) {
        case Control::kKey:
            r.KeyDown(static_cast<Key>(c.id));
            r.KeyUp(static_cast<Key>(c.id));
            break;
        case Control::kMouse:
            r.MouseButtonDown(static_cast<MouseButton>(c.id));
            r.MouseButtonUp(static_cast<MouseButton>(c.id));
            break;
        case Control::kPad:
            r.GamepadButtonDown(static_cast<GamepadButton>(c.id));
            r.GamepadButtonUp(static_cast<GamepadButton>(c.id));
            break;
        case Control::kTrigger:
            r.GamepadAxisMoved(GamepadAxis::RightTrigger, 1.0f);
            r.GamepadAxisMoved(GamepadAxis::RightTrigger, 0.0f);
            break;
    }
}

Control KeyControl(Key k) {
    return {Control::kKey, static_cast<int>(k)};
}
Control PadControl(GamepadButton b) {
    return {Control::kPad, static_cast<int>(b)};
}

// A press and its release within one frame, on every kind of control: the action reads held in
// one frame, performs once, and is released in the next frame.
TEST_F(InputRouterTest, APressAndReleaseInOneFrameReachTheActionOnEveryControl) {
    struct Case {
        const char* what;
        Control control;
        // Points to the InputSystem accessor, so a row can name the action its control should
        // reach without needing an instance when the table is built.
        InputAction& (InputSystem::*action)();
    };
    const Case cases[] = {
        {"left mouse button: click",
         {Control::kMouse, static_cast<int>(MouseButton::Left)},
         &InputSystem::Click},
        {"left mouse button: attack",
         {Control::kMouse, static_cast<int>(MouseButton::Left)},
         &InputSystem::Attack},
        {"Escape: pause", KeyControl(Key::Escape), &InputSystem::Pause},
        {"Backspace: back", KeyControl(Key::Backspace), &InputSystem::MenuBack},
        {"Enter: submit", KeyControl(Key::Enter), &InputSystem::Submit},
        {"pad A: submit", PadControl(GamepadButton::South), &InputSystem::Submit},
        {"pad B: back", PadControl(GamepadButton::East), &InputSystem::MenuBack},
        {"pad Start: pause", PadControl(GamepadButton::Start), &InputSystem::Pause},
        {"right shoulder: attack", PadControl(GamepadButton::RightShoulder), &InputSystem::Attack},
        {"right trigger: attack", {Control::kTrigger}, &InputSystem::Attack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same action is read in both frames, first for the press and then for its release.
        InputAction& action = (input().*c.action)();
        Tap(router, c.control);
        ApplyOnly();
        EXPECT_TRUE(action.WasPerformedThisFrame());
        EXPECT_TRUE(action.IsPressed());
        RunFrames(1);
        ApplyOnly();
        EXPECT_FALSE(action.WasPerformedThisFrame());
        EXPECT_FALSE(action.IsPressed());
        // Ends the release frame, so the next row starts with nothing held or waiting.
        RunFrames(1);
    }
}

TEST_F(InputRouterTest, ATappedDirectionMovesForOneFrame) {
    struct Case {
        const char* what;
        Control control;
        Vector2 direction;
    };
    // The y axis points up, so the down arrow reads as -1.
    const Case cases[] = {
        {"arrow key", KeyControl(Key::Down), {0, -1}},
        {"d-pad", PadControl(GamepadButton::DpadRight), {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Tap(router, c.control);
        ApplyOnly();
        EXPECT_EQ(input().Navigate().ReadValue(), c.direction);
        RunFrames(1);
        ApplyOnly();
        EXPECT_EQ(input().Navigate().ReadValue(), Vector2());
        RunFrames(1);
    }
}

// Presses faster than frames are shown one after the other: every press has a frame of its own
// and a release between it and the next.
TEST_F(InputRouterTest, PressesFasterThanFramesEachGetAFrame) {
    // Writes one letter for each frame: P for performed, h for held only, a dot for released.
    auto pressedFrames = [&](int frames) {
        std::string seen;
        for (int i = 0; i < frames; ++i) {
            ApplyOnly();
            // Performed is asked first, because the frame of a press also reads as held and would
            // otherwise show as h.
            seen += input().Submit().WasPerformedThisFrame() ? 'P'
                    : input().Submit().IsPressed()           ? 'h'
                                                             : '.';
            RunFrames(1);
        }
        return seen;
    };
    router.KeyDown(Key::Enter);
    router.KeyUp(Key::Enter);
    router.KeyDown(Key::Enter);
    router.KeyUp(Key::Enter);
    // Press, release, press and release take a frame each, which puts the second P in the third
    // frame. The fifth frame shows that nothing is left over.
    EXPECT_EQ(pressedFrames(5), "P.P..");

    router.KeyDown(Key::Enter);
    EXPECT_EQ(pressedFrames(2), "Ph");
    router.KeyUp(Key::Enter);  // released and pressed again between two frames, and kept down
    router.KeyDown(Key::Enter);
    // The release needs a frame of its own, since without it the key would seem held throughout
    // and the second press would not perform. The key then stays down, hence the h.
    EXPECT_EQ(pressedFrames(3), ".Ph");
    router.ReleaseAll();
    EXPECT_EQ(pressedFrames(1), ".");
}

TEST_F(InputRouterTest, HoldingPerformsOnlyInTheFrameOfThePress) {
    router.GamepadButtonDown(GamepadButton::Start);
    ApplyOnly();
    EXPECT_TRUE(input().Pause().WasPerformedThisFrame());
    RunFrames(1);
    // Applying again without new events keeps the button held but must not perform the action
    // again.
    ApplyOnly();
    EXPECT_FALSE(input().Pause().WasPerformedThisFrame());
    EXPECT_TRUE(input().Pause().IsPressed());
}

TEST_F(InputRouterTest, ControlsFeedTheirActions) {
    router.KeyDown(Key::W);
    router.KeyDown(Key::D);
    router.KeyDown(Key::Backspace);
    router.MouseButtonDown(MouseButton::Left);
    ApplyOnly();
    Vector2 move = input().Move().ReadValue();
    EXPECT_NEAR(move.x, 0.70710678f, 1e-6f);  // diagonal keys: unit length
    EXPECT_NEAR(move.y, 0.70710678f, 1e-6f);
    EXPECT_TRUE(input().MenuBack().IsPressed());
    EXPECT_TRUE(input().Attack().IsPressed());
    EXPECT_TRUE(input().Click().WasPressedThisFrame());
    RunFrames(1);

    // Lets go of the keys and the mouse button, so the gamepad alone accounts for the values
    // below.
    router.ReleaseAll();
    router.GamepadConnected();
    router.GamepadButtonDown(GamepadButton::East);
    router.GamepadButtonDown(GamepadButton::DpadDown);
    // The stick pushes sideways while the d-pad points down, so Navigate shows which of them it
    // follows; Move still takes the stick.
    router.GamepadAxisMoved(GamepadAxis::LeftX, 0.5f);
    ApplyOnly();
    EXPECT_TRUE(input().MenuBack().IsPressed());
    EXPECT_FALSE(input().Attack().IsPressed());
    EXPECT_EQ(input().Navigate().ReadValue(), Vector2(0.0f, -1.0f));  // d-pad wins over stick
    // A raw 0.5 comes out of the dead zone slightly smaller, so these two bounds rule out both a
    // stick snapped to full length and one passed on raw.
    EXPECT_GT(input().Move().ReadValue().x, 0.4f);                    // the stick keeps its size
    EXPECT_LT(input().Move().ReadValue().x, 0.5f);
}

TEST_F(InputRouterTest, ATriggerRestingNearItsPressPointDoesNotFlicker) {
    router.GamepadAxisMoved(GamepadAxis::RightTrigger, 0.6f);
    Frame();
    // Falling back to 0.45 does not let go of a pull that reached 0.6; the release comes further
    // down, here at 0.1. If it let go at once, a slightly trembling finger would perform the
    // attack again and again.
    router.GamepadAxisMoved(GamepadAxis::RightTrigger, 0.45f);
    ApplyOnly();
    EXPECT_TRUE(input().Attack().IsPressed());
    EXPECT_FALSE(input().Attack().WasPerformedThisFrame());
    RunFrames(1);
    router.GamepadAxisMoved(GamepadAxis::RightTrigger, 0.1f);
    Frame();
    EXPECT_FALSE(input().Attack().IsPressed());
}

}  // namespace
}  // namespace orvo
