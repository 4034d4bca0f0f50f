/*
 * Checks the table that assigns controls to actions: rebinding, the swap on a conflict, the
 * capture of the next control, and the text names of controls. Raw events go into the router,
 * Apply turns them into action state through the table, and the tests read the actions before
 * RunFrames ends the frame. The table is a singleton that outlives each test, so the fixture
 * restores its defaults both before and after.
 */
#include "platform/input/InputBindings.h"

#include <gtest/gtest.h>

#include "platform/input/InputRouter.h"
#include "platform/input/InputSystem.h"
#include "support/EngineFixture.h"

namespace orvo {
namespace {

using D = BindingDevice;

class InputBindingsTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        table().ResetToDefaults();
    }
    void TearDown() override {
        table().ResetToDefaults();
        // A capture left open by a failed test would swallow a press of the next one.
        table().CancelCapture();
        EngineTest::TearDown();
    }
    static InputBindings& table() { return InputBindings::Get(); }
    static InputSystem& input() { return InputSystem::Get(); }
    // Presses `k`, applies, and says whether `action` performed; then lets go.
    bool Performs(Key k, InputAction& action) {
        router.KeyDown(k);
        router.Apply(input());
        // Read before a frame runs, because the flag lasts for one frame only.
        bool performed = action.WasPerformedThisFrame();
        router.KeyUp(k);
        // The press gets a frame of its own; the second Apply then delivers the release, so the
        // next call starts with the key up.
        RunFrames(1);
        router.Apply(input());
        RunFrames(1);
        return performed;
    }
    InputRouter router;
};

TEST_F(InputBindingsTest, ARebindingAppliesAtOnceAndTheOldControlNoLongerServes) {
    EXPECT_FALSE(Performs(Key::Q, input().Attack()));
    // The index picks one of the action's places for that device. Place 0 held the left button, so
    // Q replaces it instead of joining it.
    table().Bind(BoundAction::Attack, D::KeyboardMouse, 0, Control::Of(Key::Q));
    EXPECT_TRUE(Performs(Key::Q, input().Attack()));
    router.MouseButtonDown(MouseButton::Left);
    router.Apply(input());
    EXPECT_FALSE(input().Attack().IsPressed()) << "the left button gave its place to Q";
    EXPECT_TRUE(input().Click().IsPressed()) << "the pointer still clicks";
    router.MouseButtonUp(MouseButton::Left);

    // Place 1 is changed here, which leaves W in place 0.
    table().Bind(BoundAction::MoveUp, D::KeyboardMouse, 1, Control::Of(Key::I));
    router.KeyDown(Key::I);
    router.Apply(input());
    EXPECT_EQ(input().Move().ReadValue().y, 1.0f);
    EXPECT_EQ(input().Navigate().ReadValue().y, 0.0f) << "the menus keep their own keys";
}

TEST_F(InputBindingsTest, AControlTakenFromAnotherActionOfTheSameMomentIsSwapped) {
    // W moves up in a run and moves the menu selection up: two moments, no conflict.
    BoundAction gaveUp =
        table().Bind(BoundAction::Attack, D::KeyboardMouse, 0, Control::Of(Key::W));
    // Bind returns the action that lost the control, so a caller can tell the player about the
    // swap.
    EXPECT_EQ(gaveUp, BoundAction::MoveUp);
    EXPECT_EQ(table().Of(BoundAction::MoveUp, D::KeyboardMouse)[0], Control::Of(MouseButton::Left))
        << "Move up takes the control Attack gave up";
    EXPECT_EQ(table().Of(BoundAction::NavigateUp, D::KeyboardMouse)[0], Control::Of(Key::W));
    // Submit and Back belong to the same moment, so they trade: Submit gets East and Back gets
    // South.
    EXPECT_EQ(table().Bind(BoundAction::Submit, D::Gamepad, 0, Control::Of(GamepadButton::East)),
              BoundAction::Back);
    EXPECT_EQ(table().Of(BoundAction::Back, D::Gamepad)[0], Control::Of(GamepadButton::South));
    table().ResetToDefaults();
    EXPECT_EQ(table().Of(BoundAction::Attack, D::KeyboardMouse),
              InputBindings::Default(BoundAction::Attack, D::KeyboardMouse));
    EXPECT_EQ(table().Of(BoundAction::Submit, D::Gamepad)[0], Control::Of(GamepadButton::South));
}

TEST_F(InputBindingsTest, ACaptureTakesTheNextControlOfItsDeviceAndFeedsNoAction) {
    table().BeginCapture(D::Gamepad);
    router.KeyDown(Key::Enter);  // a key is not a gamepad control: it still submits
    router.Apply(input());
    EXPECT_TRUE(input().Submit().WasPerformedThisFrame());
    // The result stays empty as long as the capture is still waiting.
    EXPECT_FALSE(table().TakeCaptured().has_value());
    router.KeyUp(Key::Enter);
    RunFrames(1);
    router.GamepadButtonDown(GamepadButton::South);
    router.Apply(input());
    EXPECT_FALSE(input().Submit().WasPerformedThisFrame()) << "the captured press is not a submit";
    EXPECT_EQ(table().TakeCaptured(), Control::Of(GamepadButton::South));
    // One control ends the capture; the next one needs a new BeginCapture.
    EXPECT_FALSE(table().capturing());

    table().BeginCapture(D::KeyboardMouse);
    router.KeyDown(Key::F2);  // tool keys are not bound
    router.KeyDown(Key::Tab);
    router.Apply(input());
    // F2 went down first but was passed over without ending the capture, so Tab is the control
    // taken.
    EXPECT_EQ(table().TakeCaptured(), Control::Of(Key::Tab));
}

TEST(ControlNames, EveryControlReadsBackFromItsNameAndNothingElseReads) {
    // Key::Other and GamepadButton::Count end the two loops, so a value added before them is
    // tested without a change here and fails until its name reads back.
    for (int k = 0; k < static_cast<int>(Key::Other); ++k) {
        Control c = Control::Of(static_cast<Key>(k));
        if (Control::IsToolKey(static_cast<Key>(k))) {
            // Parse refuses a tool key even by its own name, so text cannot bind one.
            EXPECT_FALSE(Control::Parse(c.Name()).has_value()) << c.Name();
            continue;
        }
        EXPECT_EQ(Control::Parse(c.Name()), c) << c.Name();
    }
    for (int b = 0; b < static_cast<int>(GamepadButton::Count); ++b) {
        Control c = Control::Of(static_cast<GamepadButton>(b));
        EXPECT_EQ(Control::Parse(c.Name()), c) << c.Name();
    }
    EXPECT_EQ(Control::Parse("Pad.RightTrigger"), Control::Trigger());
    EXPECT_EQ(Control::Parse("Mouse.Right"), Control::Of(MouseButton::Right));
    // Each entry breaks one thing: no text, no name after the prefix, an unknown name, wrong case,
    // a key name under the pad prefix, a trailing space, no prefix. Parse has to match the whole
    // text exactly.
    for (const char* bad : {"", "Key.", "Key.Banana", "key.W", "Pad.Q", "Mouse.Left ", "W"})
        EXPECT_FALSE(Control::Parse(bad).has_value()) << bad;
}

}  // namespace
}  // namespace orvo
