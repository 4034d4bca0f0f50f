#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "Scripts/Singletons/UIManager.h"
#include "platform/backends/desktop/DesktopTest.h"
#include "platform/core/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/UILayout.h"
#include "support/MenuJourney.h"

namespace orvo::test {
namespace {

namespace fs = std::filesystem;

// The real screens in a real window, each control pressed and released before the next frame
// (as touchpads' tap-to-click and automation tools send them), through SDL's event queue.
class TapWindowTest : public DesktopTest {
  protected:
    void SetUp() override {
        DesktopTest::SetUp();
        if (IsSkipped()) return;
        folder_ = fs::path(::testing::TempDir()) / ("orvo_taps_" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        MenuJourney::Start(folder_.string());
        Frames(3);
    }
    void TearDown() override {
        InputSystem::Get().ClearAll();
        InputSystem::Get().SetControlScheme(InputSystem::kKeyboardMouseScheme);
        DesktopTest::TearDown();
        MenuJourney::Finish();
        fs::remove_all(folder_);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) DrawFrame();
    }
    static void Push(SDL_Event e) { SDL_PushEvent(&e); }

    // The middle of the named button in window pixels (y down), as SDL reports the pointer.
    static SDL_Point CentreOf(const char* name) {
        Button* button = MenuJourney::FindButton(name);
        UILayout::Frame frame;
        if (!button || !UILayout::FrameOf(button->gameObject(), frame)) {
            ADD_FAILURE() << "no button " << name;
            return {0, 0};
        }
        Vector2 screen = UILayout::CanvasToScreen(frame.rect.center());
        return {static_cast<int>(screen.x), Screen::height() - static_cast<int>(screen.y)};
    }
    void MoveTo(const char* name) {
        SDL_Point p = CentreOf(name);
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = p.x;
        e.motion.y = p.y;
        Push(e);
        Frames(2);
    }
    // Down and up at the middle of the named button, both before one frame.
    void TapClick(const char* name) {
        SDL_Point p = CentreOf(name);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = p.x;
            e.button.y = p.y;
            Push(e);
        }
        Frames(4);
    }
    void TapKey(SDL_Scancode key) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.scancode = key;
            e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            Push(e);
        }
        Frames(3);
    }
    void TapPad(SDL_GameControllerButton button) {
        for (Uint32 type : {SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLERBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.cbutton.button = static_cast<Uint8>(button);
            e.cbutton.state = type == SDL_CONTROLLERBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            Push(e);
        }
        Frames(3);
    }
    static std::string SelectedName() {
        GameObject* s = MenuJourney::Selected();
        return s ? s->name : "(nothing)";
    }
    static MenuState State() { return UIManager::instance()->menuState; }

    fs::path folder_;
};

TEST_F(TapWindowTest, TapsClickMoveTheSelectionSubmitAndPauseOnceEach) {
    ASSERT_EQ(MenuJourney::Screen(), "TitleScreen");
    TapKey(SDL_SCANCODE_DOWN);  // nothing selected yet: the first move lands on Play
    EXPECT_EQ(SelectedName(), "PlayButton");
    TapKey(SDL_SCANCODE_DOWN);
    EXPECT_EQ(SelectedName(), "RecordsButton") << "one entry per tap";
    TapKey(SDL_SCANCODE_RETURN);
    EXPECT_EQ(MenuJourney::Screen(), "Records");

    TapPad(SDL_CONTROLLER_BUTTON_B);  // the back button is selected, then pressed
    TapPad(SDL_CONTROLLER_BUTTON_A);
    ASSERT_EQ(MenuJourney::Screen(), "TitleScreen");

    TapClick("PlayButton");
    ASSERT_EQ(MenuJourney::Screen(), "CSS");
    TapClick("SelectButton");
    ASSERT_EQ(MenuJourney::Screen(), "Gameplay");
    ASSERT_EQ(State(), MenuState::GAMEPLAY);
    TapKey(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(State(), MenuState::PAUSE) << "paused once, not paused and resumed";
    TapPad(SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(State(), MenuState::GAMEPLAY);
}

// One selection: the pointer moving over a button selects it, and Enter presses that one, not
// the one the keys chose before.
TEST_F(TapWindowTest, ThePointerSelectsWhatItMovesOverAndEnterPressesIt) {
    TapKey(SDL_SCANCODE_DOWN);
    ASSERT_EQ(SelectedName(), "PlayButton");
    MoveTo("CreditsButton");
    EXPECT_EQ(SelectedName(), "CreditsButton");
    TapKey(SDL_SCANCODE_RETURN);
    EXPECT_EQ(MenuJourney::Screen(), "Credits");
}

}  // namespace
}  // namespace orvo::test
