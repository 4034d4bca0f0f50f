/*
 * Feeds raw key, mouse and gamepad events to a router and checks the actions and control scheme
 * that come out. Events collect in the router until Apply writes them to the shared InputSystem;
 * running a frame afterwards ends the life of the per-frame flags. Tests that only look at held
 * state or the scheme use Frame, while those that read a this-frame flag use ApplyOnly, check, and
 * then run the frame themselves.
 */
#include "platform/input/InputRouter.h"

#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "support/EngineFixture.h"

namespace orvo {
namespace {

class InputRouterTest : public test::EngineTest {
  protected:
    // One frame as the desktop loop runs it: device state in, actions written, frame run.
    void Frame() {
        // Apply has to come before the frame runs, or the frame would see the input of the one
        // before.
        router.Apply(input());
        RunFrames(1);
    }
    // Applies without running the frame, so the per-frame flags can still be read.
    void ApplyOnly() { router.Apply(input()); }
    static InputSystem& input() { return InputSystem::Get(); }
    InputRouter router;
};

struct DeadZoneCase {
    Vector2 raw;
    Vector2 expected;
};

// The dead zone works on the length of the stick vector, not on each axis: (0.08, -0.08) has
// length 0.113 and gives zero, while (0.8, 0.8) has length 1.13 and is cut to length 1.
TEST(StickDeadZone, SmallDeflectionsAreZeroAndTheRestIsStretchedToFullRange) {
    // A deflection between the two edges maps linearly, with the inner edge at 0 and the outer
    // edge at 1, so there is no jump when the stick leaves the dead zone.
    const float half = (0.5f - InputRouter::kStickDeadZoneMin) /
                       (InputRouter::kStickDeadZoneMax - InputRouter::kStickDeadZoneMin);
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

TEST_F(InputRouterTest, TheSchemeFollowsTheLastDeviceThatWasUsed) {
    EXPECT_FALSE(input().isGamepad());
    router.GamepadConnected();
    router.GamepadButtonDown(GamepadButton::South);
    Frame();
    EXPECT_EQ(input().currentControlScheme(), "Gamepad");

    router.KeyDown(Key::W);
    Frame();
    EXPECT_EQ(input().currentControlScheme(), InputSystem::kKeyboardMouseScheme);

    // W is still held here, so the scheme has to follow new activity and not whatever happens to
    // be down. The same goes for the trigger, which stays at 0.9 through the mouse click below.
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
    // The first mouse position arrives in the same frame as the Start press and must not take the
    // scheme away from the gamepad.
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

    // From (101, 101) this is a travel of about 43 pixels, enough to count as use of the mouse.
    router.MouseMoved({140.0f, 120.0f});
    Frame();
    EXPECT_FALSE(input().isGamepad());
    EXPECT_EQ(input().pointerPosition(), Vector2(140.0f, 120.0f));
}

TEST_F(InputRouterTest, RestingStickBelowItsDeadZoneAfterKeyboardUseKeepsKeyboard) {
    router.GamepadConnected();
    router.KeyDown(Key::D);
    // The stick event comes after the key press, so this would switch the scheme if raw axis
    // movement counted as activity.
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

    // No event brings the trigger or the stick back to zero, so the disconnect itself has to drop
    // their values; otherwise the attack would stay held.
    router.GamepadDisconnected();
    Frame();
    EXPECT_FALSE(input().Attack().IsPressed());
    EXPECT_EQ(input().Move().ReadValue(), Vector2());
    EXPECT_FALSE(input().isGamepad());
}

// Press and release both reach the router before a single Apply. Looking only at the final key
// state would lose the tap, so the press has to be remembered until it is applied.
TEST_F(InputRouterTest, ATapBetweenTwoFramesPerformsOnceAndIsNotHeld) {
    router.KeyDown(Key::Escape);
    router.KeyUp(Key::Escape);
    ApplyOnly();
    EXPECT_TRUE(input().Pause().WasPerformedThisFrame());
    EXPECT_FALSE(input().Pause().IsPressed());
    // Ends the frame, which clears the flag; the next Apply must not report the same tap again.
    RunFrames(1);

    ApplyOnly();
    EXPECT_FALSE(input().Pause().WasPerformedThisFrame());
}

TEST_F(InputRouterTest, HoldingPerformsOnlyInTheFrameOfThePress) {
    router.GamepadButtonDown(GamepadButton::Start);
    ApplyOnly();
    EXPECT_TRUE(input().Pause().WasPerformedThisFrame());
    RunFrames(1);
    // No new event has arrived since the press, so only the held state may carry over.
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

    // Drops the held keys and mouse button, so the checks below can only be met by the gamepad:
    // MenuBack by East instead of Backspace, and Attack by nothing.
    router.ReleaseAll();
    router.GamepadConnected();
    router.GamepadButtonDown(GamepadButton::East);
    router.GamepadButtonDown(GamepadButton::DpadDown);
    // Half deflection comes out a little under 0.5 after the dead zone is taken off, and unlike
    // the keys it is not raised to unit length.
    router.GamepadAxisMoved(GamepadAxis::LeftX, 0.5f);
    ApplyOnly();
    EXPECT_TRUE(input().MenuBack().IsPressed());
    EXPECT_FALSE(input().Attack().IsPressed());
    EXPECT_EQ(input().Navigate().ReadValue(), Vector2(0.0f, -1.0f));  // d-pad wins over stick
    EXPECT_GT(input().Move().ReadValue().x, 0.4f);                    // the stick keeps its size
    EXPECT_LT(input().Move().ReadValue().x, 0.5f);
}

// Press and release have different thresholds: 0.6 presses, 0.45 keeps the hold without performing
// again, and 0.1 releases. The release point therefore lies below 0.45.
TEST_F(InputRouterTest, ATriggerRestingNearItsPressPointDoesNotFlicker) {
    router.GamepadAxisMoved(GamepadAxis::RightTrigger, 0.6f);
    Frame();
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
