/*
 * Checks which button or page the menus pick for the player: selection on a gamepad, selection
 * while menu back is held, selection through a named operation, and overlay pages chosen by an
 * index. The fixture offers two buttons, and the result is read from the event system's current
 * selection. Platform, control scheme and held inputs are global state, so a test sets them before
 * running the frame in which the components react. The named operation is the exception and acts
 * at once, without a frame.
 */
#include <gtest/gtest.h>

#include "Scripts/UI/BackButtonFunctionality.h"
#include "Scripts/UI/MenuIndexPages.h"
#include "Scripts/UI/SelectIfControllerConnected.h"
#include "Scripts/UI/TransitionIfControllerConnected.h"
#include "platform/core/Application.h"
#include "platform/input/InputSystem.h"
#include "support/GameFixture.h"

namespace orvo::test {
namespace {

// A screen with two buttons: "Default" carries SelectIfControllerConnected, "Other" is another
// button a user may have selected.
class SelectionTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        defaultButton_ = &MakeButton("Default");
        // Present in every test of this fixture, but it stays quiet under the keyboard scheme, so
        // tests that expect no selection are not disturbed.
        defaultButton_->gameObject().AddComponent<SelectIfControllerConnected>();
        other_ = &MakeButton("Other");
    }
    void TearDown() override {
        // A held menu back or the gamepad scheme would otherwise carry over into the next test
        // through the input singleton.
        InputSystem::Get().ClearAll();
        InputSystem::Get().SetControlScheme(InputSystem::kKeyboardMouseScheme);
        GameTest::TearDown();
    }
    Button& MakeButton(const char* name) { return CreateGameObject(name).AddComponent<Button>(); }
    EventSystem& events() { return *ui().eventSystem; }
    GameObject* selected() { return events().currentSelectedGameObject(); }
    static void UseScheme(std::string_view scheme) { InputSystem::Get().SetControlScheme(scheme); }

    Button* defaultButton_ = nullptr;
    Button* other_ = nullptr;
};

struct SelectionCase {
    const char* name;
    RuntimePlatform platform;
    std::string_view scheme;
    // Hidden and Removed both begin with the other button selected and then deactivate or destroy
    // it.
    enum Start { Nothing, Shown, Hidden, Removed } start;  // the other button's selection
    enum Result { None, Other, Default } result;
};

// Lets GoogleTest print a case by its name in messages, where it would otherwise dump the bytes of
// the struct.
std::ostream& operator<<(std::ostream& os, const SelectionCase& c) {
    return os << c.name;
}

class SelectIfController : public SelectionTest,
                           public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(SelectIfController, SelectsItsButtonOnlyForAGamepadWithoutAVisibleSelection) {
    const SelectionCase& c = GetParam();
    Application::SetPlatform(c.platform);
    UseScheme(c.scheme);
    // The selection comes first, since Hidden and Removed are about a button that goes away while
    // it is selected.
    if (c.start != SelectionCase::Nothing) events().SetSelectedGameObject(&other_->gameObject());
    if (c.start == SelectionCase::Hidden) other_->gameObject().SetActive(false);
    if (c.start == SelectionCase::Removed) Destroy(other_->gameObject());
    RunFrames(1);
    GameObject* expected = nullptr;
    // The button may already be destroyed here, so other_ is read only for cases that expect it.
    // No Removed case does.
    if (c.result == SelectionCase::Other) expected = &other_->gameObject();
    if (c.result == SelectionCase::Default) expected = &defaultButton_->gameObject();
    EXPECT_EQ(selected(), expected);
}

// The cases differ in few conditions at a time. With a hidden selection, the keyboard scheme
// leaves the hidden button selected, which shows that hiding alone does not clear the selection,
// while the gamepad scheme moves to the default button. The gamepad scheme is not enough on a
// mobile platform, but the web player behaves like the desktop.
INSTANTIATE_TEST_SUITE_P(
    Schemes, SelectIfController,
    ::testing::Values(
        SelectionCase{"KeyboardNothingSelected", RuntimePlatform::Desktop,
                      InputSystem::kKeyboardMouseScheme, SelectionCase::Nothing,
                      SelectionCase::None},
        SelectionCase{"KeyboardHiddenSelection", RuntimePlatform::Desktop,
                      InputSystem::kKeyboardMouseScheme, SelectionCase::Hidden,
                      SelectionCase::Other},
        SelectionCase{"PhoneWithGamepadScheme", RuntimePlatform::Mobile,
                      InputSystem::kGamepadScheme, SelectionCase::Nothing, SelectionCase::None},
        SelectionCase{"GamepadNothingSelected", RuntimePlatform::Desktop,
                      InputSystem::kGamepadScheme, SelectionCase::Nothing, SelectionCase::Default},
        SelectionCase{"GamepadVisibleSelectionKept", RuntimePlatform::Desktop,
                      InputSystem::kGamepadScheme, SelectionCase::Shown, SelectionCase::Other},
        SelectionCase{"GamepadHiddenSelectionRecovered", RuntimePlatform::Desktop,
                      InputSystem::kGamepadScheme, SelectionCase::Hidden, SelectionCase::Default},
        SelectionCase{"GamepadRemovedSelectionRecovered", RuntimePlatform::Desktop,
                      InputSystem::kGamepadScheme, SelectionCase::Removed, SelectionCase::Default},
        SelectionCase{"WebPlayerGamepad", RuntimePlatform::WebPlayer, InputSystem::kGamepadScheme,
                      SelectionCase::Nothing, SelectionCase::Default}));

TEST_F(SelectionTest, HoldingMenuBackSelectsTheBackButtonEveryFrameWithoutPressingIt) {
    int clicks = 0;
    // Counts real presses, so that selecting the button can be told apart from clicking it.
    other_->onClick.AddListener([&clicks](const OperationArg&) { ++clicks; });
    CreateGameObject("Back").AddComponent<BackButtonFunctionality>().TargetButton =
        Ref<Button>(*other_);
    RunFrames(1);
    EXPECT_EQ(selected(), nullptr) << "not held: nothing happens";

    InputSystem::Get().MenuBack().SetHeld(true);
    RunFrames(1);
    EXPECT_EQ(selected(), &other_->gameObject());
    // Moves the selection away during the same hold. A component that reacted only to the start of
    // the press would leave it there.
    events().SetSelectedGameObject(&defaultButton_->gameObject());
    RunFrames(1);
    EXPECT_EQ(selected(), &other_->gameObject()) << "selected again while the hold lasts";
    // Released before the selection moves, so the next frame must leave the new selection alone.
    InputSystem::Get().MenuBack().SetHeld(false);
    events().SetSelectedGameObject(&defaultButton_->gameObject());
    RunFrames(1);
    EXPECT_EQ(selected(), &defaultButton_->gameObject());
    EXPECT_EQ(clicks, 0) << "selected, never pressed";
}

TEST_F(SelectionTest, TransitionSelectsItsButtonForGamepadUsersOnly) {
    TransitionIfControllerConnected& t =
        CreateGameObject("Opener").AddComponent<TransitionIfControllerConnected>();
    t.Trans = Ref<Button>(*other_);
    // Called by name, and the selection is checked without running a frame. Under the keyboard
    // scheme the call selects nothing.
    t.CallOperation("Transition");
    EXPECT_EQ(selected(), nullptr);
    UseScheme(InputSystem::kGamepadScheme);
    t.CallOperation("Transition");
    EXPECT_EQ(selected(), &other_->gameObject());
}

TEST_F(SelectionTest, OverlayPagesFollowTheirMenuIndex) {
    GameObject& overlay = CreateGameObject("Overlay");
    Animator& animator = overlay.AddComponent<Animator>();
    MenuIndexPages& pages = overlay.AddComponent<MenuIndexPages>();
    pages.controller = Ref<Animator>(animator);
    // The position in the list is the page's index, so the order of creation matters.
    for (const char* name : {"Page0", "Page1", "Page2"}) {
        pages.Pages.push_back(Ref<GameObject>(CreateGameObject(name, &overlay.transform())));
    }
    // Gives one digit per page, 1 for active: "001" means that only the third page shows. This
    // also catches two pages being open at once.
    auto shown = [&pages] {
        std::string s;
        for (auto& p : pages.Pages) s += p->activeSelf() ? '1' : '0';
        return s;
    };
    RunFrames(1);
    EXPECT_EQ(shown(), "100");
    animator.SetInteger("MenuIndex", 2);
    RunFrames(1);
    EXPECT_EQ(shown(), "001");
    // With three pages the valid indices are 0 to 2, so 9 falls back to page 0 and does not leave
    // the overlay blank.
    animator.SetInteger("MenuIndex", 9);
    RunFrames(1);
    EXPECT_EQ(shown(), "100") << "an index without a page shows the first one";
}

}  // namespace
}  // namespace orvo::test
