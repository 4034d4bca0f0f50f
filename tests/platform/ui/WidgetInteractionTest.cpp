#include <gtest/gtest.h>

#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/InputRouter.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ClickRecorder.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UILayout.h"
#include "support/EngineFixture.h"

namespace orvo {
namespace {

// A 1280 x 720 window (canvas scale 2/3) with one canvas and an event system; input is
// scripted through the input actions as the desktop backend would write them.
class WidgetInteractionTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::NotifyResized(1280, 720);
        CreateGameObject("EventSystem").AddComponent<EventSystem>();
        canvas = &CreateGameObject("Canvas");
        canvas->AddComponent<Canvas>();
        recorder = &CreateGameObject("Logic").AddComponent<test::ClickRecorder>();
    }

    // A widget centred at a canvas point (canvas centre is 960, 540).
    GameObject& Place(const char* name, Vector2 centre, Vector2 size,
                      GameObject* parent = nullptr) {
        GameObject& o = CreateGameObject(name, &(parent ? parent : canvas)->transform());
        o.AddComponent<RectTransform>(size).anchor = {0.0f, 0.0f};
        if (parent) o.GetComponent<RectTransform>()->anchor = {0.5f, 0.5f};
        o.transform().SetLocalPosition({centre.x, centre.y, 0.0f});
        return o;
    }
    Button& MakeButton(const char* name, Vector2 centre) {
        GameObject& o = Place(name, centre, {300, 80});
        o.AddComponent<Image>();
        auto& b = o.AddComponent<Button>();
        b.onClick.AddBinding(*recorder, "Clicked");
        return b;
    }

    static InputSystem& input() { return InputSystem::Get(); }
    static void PointAt(Vector2 canvasPoint) {
        input().SetPointerPosition(UILayout::CanvasToScreen(canvasPoint));
    }
    static void Press(Vector2 canvasPoint) {
        PointAt(canvasPoint);
        input().Click().SetHeld(true);
        RunFrames(1);
    }
    static void Release(Vector2 canvasPoint) {
        PointAt(canvasPoint);
        input().Click().SetHeld(false);
        RunFrames(1);
    }
    static void Tap(Vector2 p) {
        Press(p);
        Release(p);
    }
    static void Navigate(Vector2 direction) {
        input().Navigate().SetValue(direction);
        RunFrames(1);
        input().Navigate().SetValue({});
        RunFrames(1);
    }
    static GameObject* Selected() { return EventSystem::current()->currentSelectedGameObject(); }

    GameObject* canvas = nullptr;
    test::ClickRecorder* recorder = nullptr;
};

TEST_F(WidgetInteractionTest, APressAndReleaseOnAButtonClicksItOnce) {
    Button& b = MakeButton("Play", {960, 540});
    b.onClick.AddBinding(*recorder, "Chose", 2);
    Press({1000, 550});
    EXPECT_EQ(recorder->clicks, 0);  // a click happens on release
    EXPECT_EQ(Selected(), &b.gameObject());
    EXPECT_TRUE(b.pressed);
    Release({1000, 550});
    EXPECT_EQ(recorder->clicks, 1);
    EXPECT_EQ(recorder->chosen, std::vector<int>{2});
    EXPECT_FALSE(b.pressed);
    RunFrames(3);
    EXPECT_EQ(recorder->clicks, 1);
}

TEST_F(WidgetInteractionTest, ButtonsThatCannotBeUsedAreNotClicked) {
    struct Case {
        const char* what;
        void (*spoil)(Button&);
        Vector2 pressAt, releaseAt;
    };
    const Case cases[] = {
        {"released elsewhere", [](Button&) {}, {960, 540}, {400, 200}},
        {"pressed beside it", [](Button&) {}, {1200, 540}, {960, 540}},
        {"not interactable", [](Button& b) { b.interactable = false; }, {960, 540}, {960, 540}},
        {"inactive", [](Button& b) { b.gameObject().SetActive(false); }, {960, 540}, {960, 540}},
    };
    for (const auto& c : cases) {
        Button& b = MakeButton(c.what, {960, 540});
        c.spoil(b);
        Press(c.pressAt);
        Release(c.releaseAt);
        EXPECT_EQ(recorder->clicks, 0) << c.what;
        Destroy(b.gameObject());
        RunFrames(1);
    }
}

TEST_F(WidgetInteractionTest, APanelInFrontBlocksButALabelOnTheButtonDoesNot) {
    Button& button = MakeButton("Behind", {960, 540});
    GameObject& label = Place("Label", {0, 0}, {300, 80}, &button.gameObject());
    label.AddComponent<Text>("Play").raycastTarget = true;
    Tap({960, 540});
    EXPECT_EQ(recorder->clicks, 1);

    GameObject& panel = Place("Pause panel", {960, 540}, {1000, 800});
    panel.AddComponent<Image>(Color(0, 0, 0, 0.5f));
    Tap({960, 540});
    EXPECT_EQ(recorder->clicks, 1);
    EXPECT_EQ(Selected(), nullptr);  // a click on no widget clears the selection

    panel.GetComponent<Image>()->raycastTarget = false;
    Tap({960, 540});
    EXPECT_EQ(recorder->clicks, 2);
}

TEST_F(WidgetInteractionTest, DraggingASliderSetsItsValueAndRaisesTheEvent) {
    GameObject& o = Place("Music", {960, 300}, {400, 40});
    auto& slider = o.AddComponent<Slider>();
    slider.SetValueWithoutNotify(0.5f);
    slider.onValueChanged.AddBinding(*recorder, "ValueChanged");
    Press({860, 300});  // a quarter of the way along
    EXPECT_NEAR(slider.value(), 0.25f, 1e-4f);
    PointAt({1080, 310});
    RunFrames(1);
    EXPECT_NEAR(slider.value(), 0.8f, 1e-4f);
    PointAt({2000, 310});  // past the end: held at the top
    RunFrames(1);
    Release({2000, 310});
    EXPECT_EQ(slider.value(), 1.0f);
    ASSERT_EQ(recorder->values.size(), 3u);
    EXPECT_NEAR(recorder->values[0], 0.25f, 1e-4f);
    EXPECT_EQ(recorder->clicks, 0);
}

// Three buttons in a column and one to the right of the middle one, as a gamepad user meets
// them.
class GamepadNavigationTest : public WidgetInteractionTest {
  protected:
    void SetUp() override {
        WidgetInteractionTest::SetUp();
        input().SetControlScheme(InputSystem::kGamepadScheme);
        top = &MakeButton("Top", {960, 700});
        middle = &MakeButton("Middle", {960, 540});
        bottom = &MakeButton("Bottom", {960, 380});
        side = &MakeButton("Side", {1400, 560});
        middle->onClick.AddBinding(*recorder, "Chose", 1);
        side->onClick.AddBinding(*recorder, "Chose", 9);
    }
    Button* top = nullptr;
    Button* middle = nullptr;
    Button* bottom = nullptr;
    Button* side = nullptr;
};

TEST_F(GamepadNavigationTest, TheDpadMovesTheSelectionByPlace) {
    Navigate({0, -1});  // nothing selected yet: the first move lands on the topmost
    EXPECT_EQ(Selected(), &top->gameObject());
    Navigate({0, -1});
    EXPECT_EQ(Selected(), &middle->gameObject());
    Navigate({1, 0});
    EXPECT_EQ(Selected(), &side->gameObject());
    Navigate({1, 0});  // nothing further right: stays
    EXPECT_EQ(Selected(), &side->gameObject());
    Navigate({-1, 0});
    EXPECT_EQ(Selected(), &middle->gameObject());
    Navigate({0, -1});
    EXPECT_EQ(Selected(), &bottom->gameObject());
}

TEST_F(GamepadNavigationTest, NavigationSkipsWidgetsThatCannotBeUsed) {
    middle->interactable = false;
    top->Select();
    Navigate({0, -1});
    EXPECT_EQ(Selected(), &bottom->gameObject());
    bottom->gameObject().SetActive(false);
    top->Select();
    Navigate({0, -1});
    // Only the side button is left below the top one.
    EXPECT_EQ(Selected(), &side->gameObject());
}

TEST_F(GamepadNavigationTest, SubmitPressesTheSelectedButtonAlsoWhilePaused) {
    Time::SetTimeScale(0.0f);
    middle->Select();
    input().Submit().SetHeld(true);
    RunFrames(1);
    input().Submit().SetHeld(false);
    RunFrames(1);
    EXPECT_EQ(recorder->chosen, std::vector<int>{1});
    EXPECT_EQ(recorder->clicks, 1);
}

TEST_F(GamepadNavigationTest, HoldingADirectionRepeatsAfterADelay) {
    Time::SetTimeScale(0.0f);  // menus run on real time
    top->Select();
    input().Navigate().SetValue({0, -0.9f});
    RunFrames(1, 0.05);
    EXPECT_EQ(Selected(), &middle->gameObject());
    RunFrames(6, 0.05);  // 0.3 s: still inside the repeat delay
    EXPECT_EQ(Selected(), &middle->gameObject());
    RunFrames(3, 0.05);
    EXPECT_EQ(Selected(), &bottom->gameObject());
}

TEST_F(GamepadNavigationTest, HoverIsShownOnlyForTheMouse) {
    PointAt({960, 540});
    RunFrames(1);
    EXPECT_FALSE(middle->hovered);
    input().SetControlScheme(InputSystem::kKeyboardMouseScheme);
    RunFrames(1);
    EXPECT_TRUE(middle->hovered);
    PointAt({100, 100});
    RunFrames(1);
    EXPECT_FALSE(middle->hovered);
}

// The frame that hands the menus from the pad to the mouse (a window resize drags the pointer
// across the screen) leaves the selection; the mouse moving on takes it.
TEST_F(GamepadNavigationTest, ThePointerTakesThePadsSelectionOnlyOnceTheMouseIsInUse) {
    middle->Select();
    RunFrames(1);
    input().SetControlScheme(InputSystem::kKeyboardMouseScheme);
    PointAt({960, 380});
    RunFrames(1);
    EXPECT_EQ(Selected(), &middle->gameObject());
    PointAt({970, 385});
    RunFrames(1);
    EXPECT_EQ(Selected(), &bottom->gameObject());
}

TEST_F(WidgetInteractionTest, ASelectedSliderTakesLeftAndRightButNotUpAndDown) {
    GameObject& o = Place("Volume", {960, 540}, {400, 40});
    auto& slider = o.AddComponent<Slider>();
    slider.SetValueWithoutNotify(0.5f);
    Button& below = MakeButton("Apply", {960, 300});
    slider.Select();
    Navigate({1, 0});
    Navigate({1, 0});
    EXPECT_NEAR(slider.value(), 0.6f, 1e-5f);
    Navigate({-1, 0});
    EXPECT_NEAR(slider.value(), 0.55f, 1e-5f);
    Navigate({0, -1});
    EXPECT_EQ(Selected(), &below.gameObject());
}

TEST_F(WidgetInteractionTest, AScrollViewMovesItsContentWithTheBarAndTheWheel) {
    GameObject& view = Place("List", {960, 540}, {600, 400});
    auto& scroll = view.AddComponent<ScrollRect>();
    GameObject& content = CreateGameObject("Content", &view.transform());
    auto& contentRect = content.AddComponent<RectTransform>(Vector2{600, 1000});
    contentRect.anchor = {0.5f, 1.0f};
    contentRect.pivot = {0.5f, 1.0f};
    GameObject& barObject = Place("Bar", {1300, 540}, {30, 400});
    auto& bar = barObject.AddComponent<Scrollbar>();
    scroll.content = Ref<RectTransform>(contentRect);
    scroll.verticalScrollbar = Ref<Scrollbar>(bar);
    GameObject& lastRow = Place("Last row", {0, -450}, {600, 100}, &content);

    bar.value = 1.0f;  // the game writes the value directly
    RunFrames(1);
    EXPECT_FLOAT_EQ(content.transform().localPosition().y, 600.0f);
    EXPECT_NEAR(bar.handleSize, 0.4f, 1e-6f);
    UILayout::Frame f;
    ASSERT_TRUE(UILayout::FrameOf(lastRow, f));
    EXPECT_TRUE(f.clip.Contains(f.rect.center()));  // scrolled into the viewport

    PointAt({960, 540});
    input().AddScroll({0, 1});  // one notch toward the top
    RunFrames(2);
    EXPECT_NEAR(bar.value, 1.0f - 0.1f * 400.0f / 600.0f, 1e-5f);
    EXPECT_NEAR(content.transform().localPosition().y, 560.0f, 1e-3f);
}

}  // namespace
}  // namespace orvo

namespace orvo {
namespace {

// The same column of buttons, driven through the input router as the desktop backend drives it:
// each control pressed and released before the next frame, as touchpads' tap-to-click and
// automation tools send them.
class RoutedTapTest : public GamepadNavigationTest {
  protected:
    void SetUp() override {
        GamepadNavigationTest::SetUp();
        input().SetControlScheme(InputSystem::kKeyboardMouseScheme);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            router.Apply(input());
            RunFrames(1);
        }
    }
    void TapKey(Key k) {
        router.KeyDown(k);
        router.KeyUp(k);
    }
    void TapPad(GamepadButton b) {
        router.GamepadButtonDown(b);
        router.GamepadButtonUp(b);
    }
    void ClickAt(Vector2 canvasPoint) {
        router.MouseMoved(UILayout::CanvasToScreen(canvasPoint));
        router.MouseButtonDown(MouseButton::Left);
        router.MouseButtonUp(MouseButton::Left);
    }
    InputRouter router;
};

TEST_F(RoutedTapTest, AClickWithinOneFrameClicksOnce) {
    ClickAt({960, 540});
    Frames(4);
    EXPECT_EQ(recorder->chosen, std::vector<int>{1});
    // Two clicks before one frame: both count, one after the other.
    ClickAt({1400, 560});
    ClickAt({1400, 560});
    Frames(6);
    EXPECT_EQ(recorder->chosen, (std::vector<int>{1, 9, 9}));
}

TEST_F(RoutedTapTest, KeyAndPadTapsWithinOneFrameMoveAndSubmitOnceEach) {
    top->Select();
    TapKey(Key::Down);
    Frames(3);
    EXPECT_EQ(Selected(), &middle->gameObject()) << "one entry down, not two or none";
    TapKey(Key::Enter);
    Frames(3);
    EXPECT_EQ(recorder->chosen, std::vector<int>{1});

    top->Select();
    TapKey(Key::Down);  // two taps before the next frame: two entries
    TapKey(Key::Down);
    Frames(5);
    EXPECT_EQ(Selected(), &bottom->gameObject());

    router.GamepadConnected();
    top->Select();
    TapPad(GamepadButton::DpadDown);
    Frames(3);
    EXPECT_EQ(Selected(), &middle->gameObject());
    TapPad(GamepadButton::South);
    Frames(3);
    EXPECT_EQ(recorder->chosen, (std::vector<int>{1, 1}));
    EXPECT_EQ(recorder->clicks, 2);
}

// Hover and selection are one state: where the pointer goes, the selection goes, so Enter
// presses the button the player sees highlighted.
TEST_F(WidgetInteractionTest, MovingThePointerOverAButtonSelectsItAndEnterPressesThatOne) {
    Button& play = MakeButton("Play", {960, 700});
    Button& quit = MakeButton("Quit", {960, 380});
    play.onClick.AddBinding(*recorder, "Chose", 1);
    quit.onClick.AddBinding(*recorder, "Chose", 2);
    play.Select();
    PointAt({960, 380});
    RunFrames(1);
    EXPECT_EQ(Selected(), &quit.gameObject());
    input().Submit().Perform();
    RunFrames(1);
    EXPECT_EQ(recorder->chosen, std::vector<int>{2});

    // A resting pointer leaves a keyboard move alone; moving it again takes the selection back.
    Navigate({0, 1});
    EXPECT_EQ(Selected(), &play.gameObject());
    RunFrames(2);
    EXPECT_EQ(Selected(), &play.gameObject());
    PointAt({980, 390});
    RunFrames(1);
    EXPECT_EQ(Selected(), &quit.gameObject());

    // A button that cannot be used is not selected by the pointer.
    play.interactable = false;
    PointAt({960, 700});
    RunFrames(1);
    EXPECT_EQ(Selected(), &quit.gameObject());

    // Nor is one that appears under the resting pointer (the level-up cards open unselected).
    PointAt({400, 200});
    RunFrames(1);
    MakeButton("Card", {400, 200});
    RunFrames(2);
    EXPECT_EQ(Selected(), &quit.gameObject());
}

}  // namespace
}  // namespace orvo
