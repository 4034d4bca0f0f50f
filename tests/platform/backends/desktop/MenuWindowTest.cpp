/*
 * Drives the game's menus in a real window by feeding SDL mouse, key and game controller input,
 * and checks where it leads. The helpers push an event or set a pad button and then run frames,
 * because the game sees input only while a frame pumps events. ExpectScreen compares the screen's
 * name and menu state, counts colours in the last picture and keeps a screenshot. With a play
 * session in place, frames go through it, so that runs are recorded and can be watched again.
 * Steps within a test build on each other; the fixture clears the shared input state between
 * tests.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "Scripts/History/RunHistoryMenu.h"
#include "Scripts/SaveFile.h"
#include "Scripts/Singletons/FileManager.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Singletons/UIManager.h"
#include "Scripts/SkillPointButton.h"
#include "Scripts/SkillPointsMenu.h"
#include "authoring/history/PlaySession.h"
#include "platform/backends/desktop/DesktopTest.h"
#include "platform/core/Screen.h"
#include "platform/input/InputBindings.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UILayout.h"
#include "support/MenuJourney.h"

namespace orvo::test {
namespace {

namespace fs = std::filesystem;

// The real screens in a real window, used through SDL events only: mouse events, the Escape key
// and a virtual game controller.
class MenuWindowTest : public DesktopTest {
  protected:
    void SetUp() override {
        DesktopTest::SetUp();
        // The skip in the base class leaves only that function, so it has to be asked for again
        // here before anything touches the window.
        if (IsSkipped()) return;
        folder_ = fs::path(::testing::TempDir()) / ("orvo_window_" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        MenuJourney::Start(folder_.string());
        Frames(3);
    }
    void TearDown() override {
        // Also reached after a skipped set-up, where no pad exists. The joystick is closed before
        // it is detached, and two frames let the backend notice that it is gone.
        if (pad_) {
            SDL_JoystickClose(pad_);
            SDL_JoystickDetachVirtual(padIndex_);
            Frames(2);
        }
        // The input system outlives the test: held buttons and the gamepad scheme would otherwise
        // carry over into the next one.
        InputSystem::Get().ClearAll();
        InputSystem::Get().SetControlScheme(InputSystem::kKeyboardMouseScheme);
        // The session was built on the shared backend and this test's folder, so it goes before
        // both the engine's tear-down and the folder's removal.
        play_.reset();
        DesktopTest::TearDown();
        MenuJourney::Finish();
        fs::remove_all(folder_);
    }

    // Runs `n` frames of 1/60 second and leaves the last picture in `frame_`, where At, Count and
    // Colours read it.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            if (!play_) {
                DrawFrame();
                continue;
            }
            // As the game's own loop runs it: the play session keeps and watches runs.
            play_->PumpEvents();
            play_->RunFrames(1.0 / 60.0);
            // Read before Present, as DrawFrame does: once shown, the back buffer's content can no
            // longer be relied on.
            ASSERT_TRUE(backend().ReadFrame(frame_, frameWidth_, frameHeight_));
            play_->Present();
        }
    }
    // Distinct colours over a coarse grid of the last frame: a screen that draws its widgets has
    // many, an empty or failed one has one or two.
    int Colours() const {
        // Samples 71 columns by 40 rows, 2840 points, instead of all 230,400 pixels.
        std::set<int> seen;
        for (int y = 4; y < kHeight; y += 9) {
            for (int x = 4; x < kWidth; x += 9) {
                Pixel p = At(x, y);
                // Keeps the top four bits of each channel, so slight shading does not count as a
                // new colour: (255, 128, 0) becomes 15, 8, 0, packed as 0xF80.
                seen.insert((p.r / 16) << 8 | (p.g / 16) << 4 | (p.b / 16));
            }
        }
        return static_cast<int>(seen.size());
    }
    // The colours are counted in the frame drawn before this call; the snapshot at the end then
    // runs one more frame, so a check also moves the game on by 1/60 second.
    void ExpectScreen(const char* screen, MenuState state) {
        EXPECT_EQ(MenuJourney::Screen(), screen);
        EXPECT_EQ(UIManager::instance()->menuState, state) << screen;
        EXPECT_GE(Colours(), 6) << screen << " draws its widgets";
        // The running number keeps a second visit from overwriting the first:
        // "mouse_Gameplay_2.png", then "mouse_Gameplay_3.png".
        Snapshot(std::string(screen) + "_" + std::to_string(snapshot_++));
    }
    // The current screen as the window shows it, kept beside the build's tests (or in
    // ORVO_SCREENSHOT_DIR when set) to be looked at.
    void Snapshot(const std::string& name) {
        const char* dir = std::getenv("ORVO_SCREENSHOT_DIR");
        fs::path folder = dir ? fs::path(dir) : fs::path(ORVO_TEST_ARTEFACTS) / "screenshots";
        // A folder that cannot be made raises no exception here; the failed save below reports it.
        std::error_code ignored;
        fs::create_directories(folder, ignored);
        // Through the play session when there is one, so that a kept run sees this frame too.
        Backend& loop = play_ ? static_cast<Backend&>(*play_) : backend();
        // Draws its own frame instead of calling Frames, so `frame_` keeps the picture from
        // before. The screenshot is taken before Present.
        loop.PumpEvents();
        loop.RunFrames(1.0 / 60.0);
        EXPECT_TRUE(backend().SaveScreenshot((folder / (prefix_ + name + ".png")).string()))
            << name;
        backend().Present();
    }

    // A left click in the middle of the named button, as the window system reports it.
    void Click(const char* name) {
        // Found by name and then clicked by position, so the event goes through the same hit test
        // as a player's click.
        Button* button = MenuJourney::FindButton(name);
        ASSERT_NE(button, nullptr) << name;
        UILayout::Frame frame;
        ASSERT_TRUE(UILayout::FrameOf(button->gameObject(), frame));
        Vector2 screen = UILayout::CanvasToScreen(frame.rect.center());
        int x = static_cast<int>(screen.x);
        // Screen points count up from the bottom, SDL's from the top: in a window 360 high, 100
        // becomes 260.
        int y = Screen::height() - static_cast<int>(screen.y);
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        SDL_PushEvent(&e);
        // A frame with the pointer in place comes first, so the button is under the pointer before
        // it is pressed.
        Frames(1);
        // Press and release get a frame each; pushed together, they would reach the game in the
        // same frame.
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event b{};
            b.type = type;
            b.button.button = SDL_BUTTON_LEFT;
            b.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            b.button.x = x;
            b.button.y = y;
            SDL_PushEvent(&b);
            Frames(1);
        }
        // Time for the click's effect, such as a change of screen, before the caller checks it.
        Frames(3);
    }
    // Sends a press and a release with two frames after each. Only the scancode is filled in, so
    // the input is recognised by the key's place, not by its character.
    void Key(SDL_Scancode key) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.scancode = key;
            e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            SDL_PushEvent(&e);
            Frames(2);
        }
        Frames(2);
    }

    // A game controller that exists only in SDL, which the backend opens like a real one.
    bool AttachPad() {
        // The device gets all of the standard controller's axes and buttons and no hats. A
        // negative index means that SDL could not make one, and the callers then skip the test.
        padIndex_ =
            SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
        if (padIndex_ < 0) return false;
        pad_ = SDL_JoystickOpen(padIndex_);
        // The backend learns of the new device from SDL's events, which need frames to arrive.
        Frames(3);
        return pad_ != nullptr;
    }
    // Sets the state on the virtual device; SDL turns the change into events when it next updates.
    // The button must stay down over a frame, or the press would go unseen.
    void Press(SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(pad_, button, SDL_PRESSED);
        Frames(2);
        SDL_JoystickSetVirtualButton(pad_, button, SDL_RELEASED);
        Frames(4);
    }
    // Arrow keys down until `name` is selected (at most `steps` presses), then Enter.
    void KeyboardChoose(const char* name, int steps = 8) {
        // Presses nothing when the name is selected already. The limit ends the loop when the
        // button cannot be reached, and the check below then fails with the name that was
        // selected.
        for (int i = 0; i < steps && SelectedName() != name; ++i) Key(SDL_SCANCODE_DOWN);
        ASSERT_EQ(SelectedName(), name) << "the keyboard reaches it";
        Key(SDL_SCANCODE_RETURN);
        Frames(2);
    }
    // The d-pad down until `name` is selected, then A.
    void PadChoose(const char* name, int steps = 8) {
        // The same search as with the keyboard, one press of the d-pad per step.
        for (int i = 0; i < steps && SelectedName() != name; ++i)
            Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        ASSERT_EQ(SelectedName(), name) << "the d-pad reaches it";
        Press(SDL_CONTROLLER_BUTTON_A);
        Frames(2);
    }
    // The player falls in the run; the rest of the journey is the player's input alone.
    void DieInRun() {
        // Five minutes on the clock, set before the death so that the results belong to a run of
        // some length.
        GameManager::instance()->currentTime = 300.0f;
        MenuJourney::KillPlayer();
        Frames(3);
    }
    // Enough experience for a level: the three choices open.
    void LevelUp() {
        // Hands over the whole amount of the next level at once, so one call is enough whatever
        // the player had before.
        PlayerData::instance()->ApplyEXP(PlayerData::instance()->NextLevelUp);
        Frames(3);
        ExpectScreen("Gameplay", MenuState::UPGRADESELECT);
    }
    // Only a pick leaves the choice: the game runs on.
    void ExpectPicked() {
        EXPECT_EQ(UIManager::instance()->menuState, MenuState::GAMEPLAY) << "an upgrade was picked";
    }
    // `pointsBefore` has to be read before the purchase; one stack costs 500 points.
    void ExpectBought(int pointsBefore) {
        EXPECT_EQ(PlayerData::instance()->SkillPoints, pointsBefore - 500) << "a stack was bought";
    }

    std::string SelectedName() const {
        GameObject* s = MenuJourney::Selected();
        // A placeholder instead of a null pointer: the choosing loops keep pressing on it, and a
        // failed comparison prints it.
        return s ? s->name : "(nothing)";
    }

    fs::path folder_;
    // Empty except in the history test. Frames and Snapshot look at it to decide which loop to
    // run.
    std::unique_ptr<PlaySession> play_;
    // Stays null without a virtual controller, which is how the tear-down knows that there is
    // nothing to close.
    SDL_Joystick* pad_ = nullptr;
    int padIndex_ = -1;
    int snapshot_ = 0;
    // Set first in each test, so that the screenshots of different tests do not overwrite each
    // other.
    std::string prefix_;
};

TEST_F(MenuWindowTest, MouseClicksLeadFromTheTitleIntoARunAndThroughPauseAndOptions) {
    prefix_ = "mouse_";
    ExpectScreen("TitleScreen", MenuState::IDLE);
    Click("PlayButton");
    ExpectScreen("CSS", MenuState::IDLE);
    // The models stand above the cards: something other than the background is drawn there.
    Pixel background = At(4, kHeight / 2);
    // Searches a band 640 wide and 90 high, from half to three quarters of the height, for pixels
    // whose three channel differences add up to more than 60. The sum lets slight shading of the
    // background pass as background.
    int model = Count(0, kHeight / 2, kWidth, kHeight * 3 / 4, [&](Pixel p) {
        return std::abs(p.r - background.r) + std::abs(p.g - background.g) +
                   std::abs(p.b - background.b) >
               60;
    });
    EXPECT_GT(model, 500) << "the characters turn on their pedestals";
    Click("SelectButton");
    ExpectScreen("Gameplay", MenuState::GAMEPLAY);
    ASSERT_NE(PlayerData::instance()->PlayerObject.get(), nullptr);
    Key(SDL_SCANCODE_ESCAPE);
    ExpectScreen("Gameplay", MenuState::PAUSE);
    Click("OptionsButton");
    ExpectScreen("Gameplay", MenuState::OPTIONS);
    Click("GraphicsButton");
    ExpectScreen("Gameplay", MenuState::OPTIONS);
    // The first click leaves the graphics page, the second leaves the options.
    Click("BackButton");
    Click("BackButton");
    ExpectScreen("Gameplay", MenuState::PAUSE);
    Click("ResumeButton");
    ExpectScreen("Gameplay", MenuState::GAMEPLAY);
}

// Every screen used with a game controller alone; the selection is always there, and found
// again when the selected button is hidden.
TEST_F(MenuWindowTest, AGamepadAloneUsesEveryScreen) {
    prefix_ = "pad_";
    if (!AttachPad()) GTEST_SKIP() << "no virtual game controller: " << SDL_GetError();
    Press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);  // any button: the pad becomes the device in use
    // The scheme has to change before the walk starts, since the selection checked below belongs
    // to use with a pad.
    ASSERT_EQ(InputSystem::Get().currentControlScheme(), InputSystem::kGamepadScheme);
    EXPECT_EQ(SelectedName(), "PlayButton");
    ExpectScreen("TitleScreen", MenuState::IDLE);
    Press(SDL_CONTROLLER_BUTTON_A);
    ExpectScreen("CSS", MenuState::IDLE);
    EXPECT_EQ(SelectedName(), "SelectButton");
    Press(SDL_CONTROLLER_BUTTON_A);
    ExpectScreen("Gameplay", MenuState::GAMEPLAY);

    Press(SDL_CONTROLLER_BUTTON_START);
    ExpectScreen("Gameplay", MenuState::PAUSE);
    EXPECT_EQ(SelectedName(), "ResumeButton");
    Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(SelectedName(), "OptionsButton");
    Press(SDL_CONTROLLER_BUTTON_A);
    ExpectScreen("Gameplay", MenuState::OPTIONS);
    EXPECT_EQ(SelectedName(), "GraphicsButton") << "the hidden pause button's selection moved on";
    // B does not leave the page by itself: it moves the selection to the back button, and A then
    // presses it. The same pair closes the other screens in this test.
    Press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(SelectedName(), "BackButton");
    Press(SDL_CONTROLLER_BUTTON_A);
    ExpectScreen("Gameplay", MenuState::PAUSE);
    EXPECT_EQ(SelectedName(), "ResumeButton");
    Press(SDL_CONTROLLER_BUTTON_A);
    ExpectScreen("Gameplay", MenuState::GAMEPLAY);

    GameManager::instance()->currentTime = 300.0f;
    MenuJourney::KillPlayer();
    Frames(3);
    ExpectScreen("Gameplay", MenuState::DEAD);
    EXPECT_EQ(SelectedName(), "ResultsButton");
    Press(SDL_CONTROLLER_BUTTON_A);
    ExpectScreen("Results", MenuState::IDLE);
    Press(SDL_CONTROLLER_BUTTON_A);
    ExpectScreen("SkillPoints", MenuState::IDLE);
    int points = PlayerData::instance()->SkillPoints;
    // A stack is selected as soon as the shop opens, so A buys without any move.
    Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(PlayerData::instance()->SkillPoints, points - 500) << "a stack was bought";
    Press(SDL_CONTROLLER_BUTTON_B);
    Press(SDL_CONTROLLER_BUTTON_A);
    ExpectScreen("TitleScreen", MenuState::IDLE);

    // How many steps down from the play button a title entry lies, and where it leads.
    struct Visit {
        int downs;
        const char* screen;
        MenuState state;
    };
    for (const Visit& v :
         {Visit{1, "Records", MenuState::IDLE}, Visit{2, "SkillPoints", MenuState::IDLE},
          Visit{3, "Options", MenuState::OPTIONS}, Visit{4, "Credits", MenuState::IDLE}}) {
        SCOPED_TRACE(v.screen);
        // Checked on each round, because the step counts are right only if the title starts again
        // at its first button.
        EXPECT_EQ(SelectedName(), "PlayButton");
        for (int i = 0; i < v.downs; ++i) Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        Press(SDL_CONTROLLER_BUTTON_A);
        ExpectScreen(v.screen, v.state);
        Press(SDL_CONTROLLER_BUTTON_B);
        Press(SDL_CONTROLLER_BUTTON_A);
        ExpectScreen("TitleScreen", MenuState::IDLE);
    }

    // The run history from the records and back, with the pad alone.
    Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    Press(SDL_CONTROLLER_BUTTON_A);
    ExpectScreen("Records", MenuState::IDLE);
    // The history button lies beside the selected one, so it is reached sideways and not with the
    // downward steps used elsewhere.
    Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(SelectedName(), "RunHistoryButton");
    Press(SDL_CONTROLLER_BUTTON_A);
    ExpectScreen("RunHistory", MenuState::IDLE);
    Press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(SelectedName(), "BackButton");
    Press(SDL_CONTROLLER_BUTTON_A);
    ExpectScreen("Records", MenuState::IDLE);
}

// A run played in the window is kept; the history shows it and watches it back at 8x to the
// state it ended in, with the player's records as they were.
TEST_F(MenuWindowTest, APlayedRunIsKeptAndWatchedAgainAtEightTimesFromTheHistory) {
    prefix_ = "history_";
    // Created before the first click, so the whole run passes through the session and is recorded.
    // Both paths lie in the test's folder, away from a player's own history.
    play_ = std::make_unique<PlaySession>(backend(), (folder_ / "history").string(),
                                          (folder_ / "daily.txt").string());
    Click("PlayButton");
    Click("SelectButton");
    ExpectScreen("Gameplay", MenuState::GAMEPLAY);
    // Two seconds of play, which gives the recording something to repeat.
    Frames(120);
    Key(SDL_SCANCODE_ESCAPE);
    // Leaves the run by hand, which the summary must record as "left" and not as a death or a
    // victory.
    Click("LeaveButton");
    Click("ResultsButton");
    ExpectScreen("Results", MenuState::IDLE);
    // Asserted, since the next line reads the summary and an empty one could not be read.
    ASSERT_TRUE(play_->recorder().lastSummary().has_value());
    EXPECT_EQ(play_->recorder().lastSummary()->endCause, "left");
    Click("TitleButton");
    Click("RecordsButton");
    Click("RunHistoryButton");
    ExpectScreen("RunHistory", MenuState::IDLE);
    RunHistoryMenu* menu = FindObjectOfType<RunHistoryMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(menu->RowText(0).find("left"), std::string::npos) << menu->RowText(0);
    // An empty second row shows that the run was kept once.
    EXPECT_EQ(menu->RowText(1), "") << "one run kept";
    Click("Row 0");
    EXPECT_GE(menu->shownRun(), 1);
    ExpectScreen("RunHistory", MenuState::IDLE);
    Click("WatchButton");
    ASSERT_TRUE(play_->watcher().active());
    ExpectScreen("Gameplay", MenuState::GAMEPLAY);
    // Three presses of the right arrow raise the speed to 8.
    for (int i = 0; i < 3; ++i) Key(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(play_->watcher().speed(), 8);
    // Stops when the watching ends, or after 200 frames, so a watch that does not end fails the
    // next check instead of hanging the test.
    for (int i = 0; i < 200 && play_->watcher().active(); ++i) Frames(1);
    EXPECT_FALSE(play_->watcher().active());
    // Ending is not enough: the repeated run must arrive at the state that was recorded. The
    // watcher's message is printed if it does not.
    EXPECT_EQ(play_->watcher().outcome(), RunWatcher::Outcome::Reached)
        << play_->watcher().message();
    Frames(3);
    ExpectScreen("RunHistory", MenuState::IDLE);
    EXPECT_NE(MenuJourney::LabelText("Message").find("reached the recorded end state"),
              std::string::npos);
    // The one counted run is the one played above.
    EXPECT_EQ(FileManager::instance()->CurrentFile->NumberOfRuns, 1) << "watching counts no run";
    Click("PageBackButton");
    Click("BackButton");
    ExpectScreen("Records", MenuState::IDLE);

    // Attack on Q instead of the left mouse button, then into a run to use it.
    Click("BackButton");
    Click("OptionsButton");
    Click("ControlsButton");
    Click("BindingsButton");
    ExpectScreen("Options", MenuState::OPTIONS);
    // Finds the button again on each call, because its text changes while a key is being chosen; a
    // missing button gives a text that matches none of the expected ones.
    auto slotLabel = [] {
        Button* slot = MenuJourney::FindButton("Slot 8");
        Text* label = slot ? slot->gameObject().GetComponentInChildren<Text>() : nullptr;
        return label ? label->text : std::string("(no slot)");
    };
    EXPECT_EQ(slotLabel(), "Left mouse");
    Click("Slot 8");
    // The slot now waits for input; the next key pressed becomes the binding.
    EXPECT_EQ(slotLabel(), "...");
    Key(SDL_SCANCODE_Q);
    EXPECT_EQ(slotLabel(), "Q");
    EXPECT_NE(MenuJourney::LabelText("BindingStatus").find("Attack"), std::string::npos);
    ExpectScreen("Options", MenuState::OPTIONS);
    Click("BackButton");
    Click("BackButton");
    Click("BackButton");
    ExpectScreen("TitleScreen", MenuState::IDLE);
    Click("PlayButton");
    Click("SelectButton");
    ExpectScreen("Gameplay", MenuState::GAMEPLAY);
    // Pushed by hand, since Key also sends the release and the action must be seen while the key
    // is held.
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.scancode = SDL_SCANCODE_Q;
    down.key.state = SDL_PRESSED;
    SDL_PushEvent(&down);
    Frames(2);
    EXPECT_TRUE(InputSystem::Get().Attack().IsPressed()) << "Q attacks";
    // A copy of the press, so the same key is let go; just the type and the state differ.
    SDL_Event up = down;
    up.type = SDL_KEYUP;
    up.key.state = SDL_RELEASED;
    SDL_PushEvent(&up);
    Frames(2);
    EXPECT_FALSE(InputSystem::Get().Attack().IsPressed());
    // The bindings are shared by the whole process; left on Q, the attack would no longer answer
    // to the mouse in later tests.
    InputBindings::Get().ResetToDefaults();
}

// The journey of a run, title to records, with one device alone each time; every screen it
// passes is kept as a screenshot.
TEST_F(MenuWindowTest, TheJourneyWithTheMouseAlone) {
    prefix_ = "journey_mouse_";
    ExpectScreen("TitleScreen", MenuState::IDLE);
    // The room map and the frame-rate counter on, by the mouse through the options.
    Click("OptionsButton");
    Click("ControlsButton");
    Click("RoomMapButton");
    Click("FrameRateButton");
    ExpectScreen("Options", MenuState::OPTIONS);
    // Autofire was not clicked and must still be on, beside the two options that were switched.
    EXPECT_EQ(MenuJourney::LabelText("Label"), "Autofire: ON");
    Click("BackButton");
    Click("BackButton");
    ExpectScreen("TitleScreen", MenuState::IDLE);
    Click("PlayButton");
    ExpectScreen("CSS", MenuState::IDLE);
    Click("SelectButton");
    ExpectScreen("Gameplay", MenuState::GAMEPLAY);
    LevelUp();
    Click("Choice");
    // Picking is tested by the return to gameplay, whichever of the choices was taken.
    ExpectPicked();
    DieInRun();
    ExpectScreen("Gameplay", MenuState::DEAD);
    Click("ResultsButton");
    ExpectScreen("Results", MenuState::IDLE);
    Click("ShopButton");
    ExpectScreen("SkillPoints", MenuState::IDLE);
    int points = PlayerData::instance()->SkillPoints;
    SkillPointsMenu* shop = FindObjectOfType<SkillPointsMenu>();
    // Asserted because the next line reads the first button of the list.
    ASSERT_TRUE(shop && !shop->Buttons.empty());
    Click(shop->Buttons[0]->gameObject().name.c_str());
    ExpectBought(points);
    // A fixed name without a number, so the shop after the purchase is easy to find beside the
    // numbered pictures.
    Snapshot("SkillPoints_bought");
    Click("BackButton");
    ExpectScreen("TitleScreen", MenuState::IDLE);
    Click("RecordsButton");
    ExpectScreen("Records", MenuState::IDLE);
    Click("BackButton");
    ExpectScreen("TitleScreen", MenuState::IDLE);
}

TEST_F(MenuWindowTest, TheJourneyWithTheKeyboardAlone) {
    prefix_ = "journey_keys_";
    ExpectScreen("TitleScreen", MenuState::IDLE);
    KeyboardChoose("PlayButton");
    ExpectScreen("CSS", MenuState::IDLE);
    KeyboardChoose("SelectButton");
    ExpectScreen("Gameplay", MenuState::GAMEPLAY);
    LevelUp();
    KeyboardChoose("Choice");
    ExpectPicked();
    Key(SDL_SCANCODE_ESCAPE);
    ExpectScreen("Gameplay", MenuState::PAUSE);
    // Escape opens the pause and closes it again, with no button chosen in between.
    Key(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(UIManager::instance()->menuState, MenuState::GAMEPLAY);
    DieInRun();
    ExpectScreen("Gameplay", MenuState::DEAD);
    KeyboardChoose("ResultsButton");
    ExpectScreen("Results", MenuState::IDLE);
    KeyboardChoose("ShopButton");
    ExpectScreen("SkillPoints", MenuState::IDLE);
    int points = PlayerData::instance()->SkillPoints;
    SkillPointsMenu* shop = FindObjectOfType<SkillPointsMenu>();
    // The name of the first button is needed to steer to it, so the list has to be there and
    // filled.
    ASSERT_TRUE(shop && !shop->Buttons.empty());
    KeyboardChoose(shop->Buttons[0]->gameObject().name.c_str());
    ExpectBought(points);
    Snapshot("SkillPoints_bought");
    // In the shop, Escape only selects the back button; Return is needed to press it, unlike in
    // the run, where Escape acts at once.
    Key(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(SelectedName(), "BackButton") << "Escape selects the way back";
    Key(SDL_SCANCODE_RETURN);
    ExpectScreen("TitleScreen", MenuState::IDLE);
    KeyboardChoose("RecordsButton");
    ExpectScreen("Records", MenuState::IDLE);
    // The same two steps as in the shop: select the way back, then take it.
    Key(SDL_SCANCODE_ESCAPE);
    Key(SDL_SCANCODE_RETURN);
    ExpectScreen("TitleScreen", MenuState::IDLE);
}

TEST_F(MenuWindowTest, TheJourneyWithTheGamepadAlone) {
    prefix_ = "journey_pad_";
    if (!AttachPad()) GTEST_SKIP() << "no virtual game controller: " << SDL_GetError();
    Press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);  // the pad becomes the device in use
    ExpectScreen("TitleScreen", MenuState::IDLE);
    PadChoose("PlayButton");
    ExpectScreen("CSS", MenuState::IDLE);
    PadChoose("SelectButton");
    ExpectScreen("Gameplay", MenuState::GAMEPLAY);
    LevelUp();
    PadChoose("Choice");
    ExpectPicked();
    Press(SDL_CONTROLLER_BUTTON_START);
    ExpectScreen("Gameplay", MenuState::PAUSE);
    // Start closes the pause as it opened it. The death below needs a running game.
    Press(SDL_CONTROLLER_BUTTON_START);
    DieInRun();
    ExpectScreen("Gameplay", MenuState::DEAD);
    PadChoose("ResultsButton");
    ExpectScreen("Results", MenuState::IDLE);
    PadChoose("ShopButton");
    ExpectScreen("SkillPoints", MenuState::IDLE);
    int points = PlayerData::instance()->SkillPoints;
    // Buys the stack that is selected when the shop opens, so the list of buttons is not needed as
    // it is in the other two journeys.
    Press(SDL_CONTROLLER_BUTTON_A);
    ExpectBought(points);
    Snapshot("SkillPoints_bought");
    // B selects the back button and A presses it.
    Press(SDL_CONTROLLER_BUTTON_B);
    Press(SDL_CONTROLLER_BUTTON_A);
    ExpectScreen("TitleScreen", MenuState::IDLE);
    PadChoose("RecordsButton");
    ExpectScreen("Records", MenuState::IDLE);
    Press(SDL_CONTROLLER_BUTTON_B);
    Press(SDL_CONTROLLER_BUTTON_A);
    ExpectScreen("TitleScreen", MenuState::IDLE);
}

}  // namespace
}  // namespace orvo::test
