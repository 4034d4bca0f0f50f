/*
 * Checks that control bindings are stored, read back and reset, and that damaged stored values
 * fall back to the defaults. Bindings live in the InputBindings singleton, which the page changes
 * by capturing a control for a slot, while ControlBindings loads them from the preferences. A
 * restart is imitated by reloading the file, resetting the singleton and loading again, so
 * whatever survives must have come from the file.
 */
#include "Scripts/UI/ControlBindings.h"

#include <gtest/gtest.h>

#include "Scripts/UI/BindingsMenu.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/EngineFixture.h"

namespace orvo::test {
namespace {

using D = BindingDevice;

class ControlBindingsTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The singleton is shared by the whole process, so each test starts from and leaves behind
        // the default bindings.
        InputBindings::Get().ResetToDefaults();
    }
    void TearDown() override {
        InputBindings::Get().ResetToDefaults();
        // Ends a capture that a test stopped by a failed ASSERT may have left waiting.
        InputBindings::Get().CancelCapture();
        EngineTest::TearDown();
    }
    // The game ends and starts again: the preferences are read from their file.
    static void Restart() {
        // Nothing is saved here, so a binding the page did not write to the file itself is lost
        // and the test fails.
        PlayerPrefs::Reload();
        // Wipes the bindings in memory; otherwise they would still be there even if Load read
        // nothing.
        InputBindings::Get().ResetToDefaults();
        ControlBindings::Load();
    }
    static const InputBindings::Slots& Of(BoundAction a, D d) {
        return InputBindings::Get().Of(a, d);
    }
};

TEST_F(ControlBindingsTest, ARebindingFromThePageSurvivesARestartAndResets) {
    BindingsMenu& page = CreateGameObject("Page").AddComponent<BindingsMenu>();
    RunFrames(1);
    // Slots are numbered straight through all actions: action times kSlots plus the slot, so + 1
    // means the second slot of Attack.
    page.CaptureSlot(static_cast<int>(BoundAction::Attack) * InputBindings::kSlots + 1);
    ASSERT_TRUE(InputBindings::Get().OfferCapture(Control::Of(Key::E)));
    RunFrames(1);
    EXPECT_EQ(Of(BoundAction::Attack, D::KeyboardMouse)[1], Control::Of(Key::E));
    // Turns the page to the gamepad, so the next capture lands in that device's bindings.
    page.ToggleDevice();
    page.CaptureSlot(static_cast<int>(BoundAction::Pause) * InputBindings::kSlots);
    ASSERT_TRUE(InputBindings::Get().OfferCapture(Control::Of(GamepadButton::North)));
    RunFrames(1);

    Restart();
    EXPECT_EQ(Of(BoundAction::Attack, D::KeyboardMouse)[1], Control::Of(Key::E));
    EXPECT_EQ(Of(BoundAction::Attack, D::KeyboardMouse)[0], Control::Of(MouseButton::Left));
    EXPECT_EQ(Of(BoundAction::Pause, D::Gamepad)[0], Control::Of(GamepadButton::North));

    page.ResetToDefaults();
    // The reset has to reach the file as well, or this restart would bring Key.E back.
    Restart();
    for (int i = 0; i < InputBindings::kActions; ++i) {
        for (D d : {D::KeyboardMouse, D::Gamepad})
            EXPECT_EQ(Of(static_cast<BoundAction>(i), d),
                      InputBindings::Default(static_cast<BoundAction>(i), d));
    }
}

TEST_F(ControlBindingsTest, AStoredBindingThatNamesNoControlKeepsItsDefaultWithALogLine) {
    // A value is taken whole or not at all: in "Key.W,Key.Nope" the valid first name does not
    // replace the default either. "Pad.South" fails because a keyboard binding is being read.
    const char* damaged[] = {"Key.Banana", "Pad.South", "Key.W,Key.Nope", "", "Key.W,Key.A,Key.S"};
    for (const char* value : damaged) {
        SCOPED_TRACE(value);
        Debug::Clear();
        PlayerPrefs::SetString(ControlBindings::KeyOf(BoundAction::Submit, D::KeyboardMouse),
                               value);
        // A valid neighbour, which shows that one damaged entry does not stop the rest from
        // loading.
        PlayerPrefs::SetString(ControlBindings::KeyOf(BoundAction::Back, D::KeyboardMouse),
                               "Key.Q");
        // Restart only reloads, so values set directly must be saved first.
        PlayerPrefs::Save();
        Restart();
        EXPECT_EQ(Of(BoundAction::Submit, D::KeyboardMouse),
                  InputBindings::Default(BoundAction::Submit, D::KeyboardMouse));
        EXPECT_EQ(Of(BoundAction::Back, D::KeyboardMouse)[0], Control::Of(Key::Q))
            << "the others are read";
        bool logged = false;
        for (const std::string& line : Debug::Lines())
            logged = logged || line.find("Bind.Submit.Keyboard") != std::string::npos;
        EXPECT_TRUE(logged);
    }
}

}  // namespace
}  // namespace orvo::test
