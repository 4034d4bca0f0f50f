/*
 * Drives the menu actions and checks what each leaves behind in the menu state, the pending scene
 * load, the overlay animators, the sounds, the player data and the preferences. Two parameterised
 * suites put one action call per table row: the first covers navigation, the second the settings
 * toggles. The tests after them go through the effects a row cannot hold, such as writing the
 * preference file, refusing a bad character or screen, and switching music tracks. The accessors
 * of the menu fixture are the shared state, so a test sets its starting values first, calls the
 * action, and then compares.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "Scripts/Singletons/MenuState.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/MenuFixture.h"

namespace orvo::test {
namespace {

// One table row: the state put in place before the call, then everything expected after it. The
// rows are positional initialisers, so a new field has to be added at the same place in every row.
struct ActionCase {
    const char* action;
    // {} gives a value-initialised argument for actions that need none; the rows for a character
    // or a page give an int.
    OperationArg arg;
    MenuState before;
    bool fromPause;  // OptionsSelectedFromPause before the action
    // Clicks added by this one call, not the total since the test began.
    int clicks;
    MenuState after;
    const char* screen;  // loaded by the action, or "" for none
    int pauseIndex;      // MenuIndex of the pause overlay afterwards
    int optionsIndex;    // and of the options overlay
};

// GoogleTest finds this operator by argument-dependent lookup and prints the action name for a
// failing row. Without it the parameter would be shown as raw bytes.
std::ostream& operator<<(std::ostream& os, const ActionCase& c) {
    return os << c.action;
}

class EveryAction : public MenuTest, public ::testing::WithParamInterface<ActionCase> {};

// Each action's effect on the menu state, the screen, the overlay pages and the click count.
// The overlay pages start at 3 so that a reset to 0 shows.
TEST_P(EveryAction, HasItsEffectAndClicks) {
    const ActionCase& c = GetParam();
    // The state is written straight into the UI object, so a row can start from any state without
    // playing through the actions that lead there.
    ui().menuState = c.before;
    ui().OptionsSelectedFromPause = c.fromPause;
    ui().PauseMenuAnimator->SetInteger("MenuIndex", 3);
    ui().OptionsMenuAnimator->SetInteger("MenuIndex", 3);
    // Taken after the setup, so the difference below belongs to the action alone.
    int clicksBefore = PlaysOf(kClick);

    actions().CallOperation(c.action, c.arg);

    EXPECT_EQ(PlaysOf(kClick) - clicksBefore, c.clicks) << "clicks";
    EXPECT_EQ(ui().menuState, c.after) << "menu state";
    EXPECT_EQ(PauseIndex(), c.pauseIndex) << "pause page";
    EXPECT_EQ(OptionsIndex(), c.optionsIndex) << "options page";
    // Checked in both directions: a row with an empty screen name fails if the action asks for a
    // load after all.
    EXPECT_EQ(SceneManager::hasPendingLoad(), c.screen[0] != '\0');
    if (c.screen[0] != '\0') {
        EXPECT_EQ(ScreenAfterLoad(), c.screen);
    }
}

using enum MenuState;
// Repeated actions show where the starting state decides. UnpauseGame turns PAUSE into GAMEPLAY
// but leaves UPGRADESELECT and DEAD as they are, while the pause page goes from 3 to 0 in all
// three rows. EnterPauseFromOptions follows the flag: true returns to PAUSE with both pages at 0
// and no load, false loads TitleScreen and leaves both pages at 3.
INSTANTIATE_TEST_SUITE_P(
    Navigation, EveryAction,
    ::testing::Values(
        ActionCase{"GoToTitle", {}, DEAD, false, 0, IDLE, "TitleScreen", 3, 3},
        ActionCase{"GoToCSS", {}, GAMEPLAY, false, 0, IDLE, "CSS", 3, 3},
        ActionCase{"SelectCharacterAndStart", 2, IDLE, false, 0, GAMEPLAY, "Gameplay", 3, 3},
        ActionCase{"LoopGame", {}, VICTORY, false, 0, GAMEPLAY, "Gameplay", 3, 3},
        ActionCase{"GoToResults", {}, DEAD, false, 0, IDLE, "Results", 3, 3},
        ActionCase{"GoToSkillPoints", {}, IDLE, false, 1, IDLE, "SkillPoints", 3, 3},
        ActionCase{"GoToCredits", {}, IDLE, false, 1, IDLE, "Credits", 3, 3},
        ActionCase{"GoToRecords", {}, IDLE, false, 1, IDLE, "Records", 3, 3},
        ActionCase{"SetPauseIndex", 1, PAUSE, false, 1, PAUSE, "", 1, 3},
        ActionCase{"SetOptionsIndex", 2, OPTIONS, false, 1, OPTIONS, "", 3, 2},
        ActionCase{"UnpauseGame", {}, PAUSE, false, 2, GAMEPLAY, "", 0, 3},
        ActionCase{"UnpauseGame", {}, UPGRADESELECT, false, 2, UPGRADESELECT, "", 0, 3},
        ActionCase{"UnpauseGame", {}, DEAD, false, 2, DEAD, "", 0, 3},
        ActionCase{"EnterOptionsFromPause", {}, PAUSE, false, 3, OPTIONS, "", 0, 0},
        ActionCase{"EnterOptionsFromTitle", {}, IDLE, true, 2, OPTIONS, "Options", 0, 0},
        ActionCase{"EnterPauseFromOptions", {}, OPTIONS, true, 2, PAUSE, "", 0, 0},
        ActionCase{"EnterPauseFromOptions", {}, OPTIONS, false, 0, IDLE, "TitleScreen", 3, 3},
        ActionCase{"ApplyGraphicsSettings", {}, OPTIONS, false, 1, OPTIONS, "", 3, 3},
        ActionCase{"ApplyAudioSetting", {}, OPTIONS, false, 0, OPTIONS, "", 3, 3},
        ActionCase{"ExitGame", {}, IDLE, false, 0, IDLE, "", 3, 3}));

struct ToggleCase {
    const char* action;
    // Returns an int for every setting, so the boolean ones fit the same table as 0 and 1.
    std::function<int(const SettingsManager&)> read;
    int start;
    int next;
};

class EveryToggle : public MenuTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(EveryToggle, CyclesItsSettingWithOneClick) {
    const ToggleCase& c = GetParam();
    SettingsManager& s = settingsManager();
    // The five integer settings start at the last value of their cycle, so one toggle has to wrap
    // to 0: Resolution goes from 5 to 0, not to 6. The two flags start at opposite values, so both
    // directions of a flip are covered.
    s.Resolution = 5;
    s.Aspect = 2;
    s.WindowMode = 2;
    s.VSync = 1;
    s.FPS = 1;
    s.Autofire = false;
    s.AimWithMovement = true;
    // Stops the row if its start value and the setup above no longer agree; the comparison after
    // the toggle would then mean nothing.
    ASSERT_EQ(c.read(s), c.start);
    actions().CallOperation(c.action);
    EXPECT_EQ(c.read(s), c.next);
    EXPECT_EQ(PlaysOf(kClick), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, EveryToggle,
    ::testing::Values(
        // Each wraps around from its last value.
        ToggleCase{"ToggleResolution", [](const SettingsManager& s) { return s.Resolution; }, 5, 0},
        ToggleCase{"ToggleAspectRatio", [](const SettingsManager& s) { return s.Aspect; }, 2, 0},
        ToggleCase{"ToggleWindowMode", [](const SettingsManager& s) { return s.WindowMode; }, 2, 0},
        ToggleCase{"ToggleVSYNC", [](const SettingsManager& s) { return s.VSync; }, 1, 0},
        ToggleCase{"ToggleFPS", [](const SettingsManager& s) { return s.FPS; }, 1, 0},
        ToggleCase{"ToggleAutofire", [](const SettingsManager& s) { return s.Autofire ? 1 : 0; }, 0,
                   1},
        ToggleCase{"ToggleMoveWithAim",
                   [](const SettingsManager& s) { return s.AimWithMovement ? 1 : 0; }, 1, 0}));

// Apply writes the preference file at once, not only at the end of the game.
TEST_F(MenuTest, ApplyWritesThePreferenceFileAtOnce) {
    settingsManager().Resolution = 3;
    actions().CallOperation("ApplyGraphicsSettings");
    std::ifstream in(PlayerPrefs::filePath());
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("Resolution"), std::string::npos) << text.str();
    EXPECT_FALSE(PlayerPrefs::hasUnsavedChanges());
    // Reads the values in again, so the check below does not just see what is still in memory. The
    // default of -1 tells a missing key from the stored 3.
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("Resolution", -1), 3) << "read back from the file";
}

TEST_F(MenuTest, SelectingACharacterStoresItAndStartsARun) {
    // Called directly rather than by name, so this test does not depend on how CallOperation
    // passes its argument.
    actions().SelectCharacterAndStart(1);
    EXPECT_EQ(playerData().CurrentCharacter, 1);
    EXPECT_EQ(files().CurrentFile->NumberOfRuns, 1) << "the run manager counted a run";
}

// A hand-edited save or content can name a character that has no template: the run does not
// start and the selection screen stays.
TEST_F(MenuTest, ACharacterOutsideTheTemplatesIsRefused) {
    // The ids lie on both sides of the valid range. The navigation table accepts 2, so 3 is the
    // first id past the end.
    for (int charid : {-1, 3, 1000}) {
        SCOPED_TRACE(charid);
        // Makes the error count start from zero for each id. The rest needs no reset between
        // rounds, because a refused call changes none of it.
        Debug::Clear();
        actions().SelectCharacterAndStart(charid);
        EXPECT_FALSE(SceneManager::hasPendingLoad());
        EXPECT_EQ(ui().menuState, MenuState::IDLE);
        EXPECT_EQ(playerData().CurrentCharacter, 0);
        EXPECT_EQ(files().CurrentFile->NumberOfRuns, 0);
        EXPECT_EQ(Debug::ErrorCount(), 1u);
    }
}

TEST_F(MenuTest, AScreenThatIsNotRegisteredIsRefusedAndTheStateStays) {
    SceneManager::Clear();
    // Only Gameplay is left registered, so both screens asked for below are unknown.
    SceneManager::Register("Gameplay", [] {});
    ui().menuState = MenuState::DEAD;
    actions().GoToResults();
    actions().GoToTitle();
    EXPECT_FALSE(SceneManager::hasPendingLoad());
    EXPECT_EQ(ui().menuState, MenuState::DEAD) << "nothing of a refused action happens";
    // One error for each of the two refused calls.
    EXPECT_EQ(Debug::ErrorCount(), 2u);
}

TEST_F(MenuTest, GoingToTheTitleResetsThePlayer) {
    // Both values differ from what a reset gives, 1 and 0, so an action that skipped the reset
    // would be caught.
    playerEntity().stats.Level = 7;
    playerData().EXP = 4;
    actions().GoToTitle();
    EXPECT_EQ(playerEntity().stats.Level, 1);
    EXPECT_EQ(playerData().EXP, 0);
}

TEST_F(MenuTest, LeavingOptionsOpenedFromTheTitleLandsOnTheTitleReset) {
    actions().EnterOptionsFromTitle();
    EXPECT_EQ(ScreenAfterLoad(), "Options");
    EXPECT_EQ(ui().menuState, MenuState::OPTIONS);
    // Raised after the first load, so the level of 1 at the end can only come from leaving the
    // options.
    playerEntity().stats.Level = 3;
    actions().EnterPauseFromOptions();
    EXPECT_EQ(ScreenAfterLoad(), "TitleScreen");
    EXPECT_EQ(ui().menuState, MenuState::IDLE);
    EXPECT_EQ(playerEntity().stats.Level, 1);
}

TEST_F(MenuTest, TheMenuTrackIsNotRestartedButReturnsAfterARun) {
    AudioSource& menuTrack = *audio().MusicTracks[0];
    ASSERT_TRUE(menuTrack.isPlaying()) << "the audio service starts the menu music";
    // A baseline, because the track has already been started by the time the test begins. The
    // later checks compare against it rather than against fixed counts.
    int plays = menuTrack.playCount();
    actions().GoToTitle();
    EXPECT_EQ(menuTrack.playCount(), plays) << "already playing: not restarted";

    actions().SelectCharacterAndStart(0);
    RunFrames(1);
    EXPECT_FALSE(menuTrack.isPlaying());
    actions().GoToTitle();
    EXPECT_TRUE(menuTrack.isPlaying());
    EXPECT_EQ(menuTrack.playCount(), plays + 1);
    EXPECT_LT(menuTrack.time(), 0.05f) << "from the beginning";
}

TEST_F(MenuTest, TheResultsScreenSwitchesToTheResultsTrack) {
    actions().GoToResults();
    // Track 3 belongs to the results and track 0 to the menu. Both are checked right after the
    // call, with no frame run in between.
    EXPECT_TRUE(audio().MusicTracks[3]->isPlaying());
    EXPECT_FALSE(audio().MusicTracks[0]->isPlaying());
}

TEST_F(MenuTest, ExitGameQuitsExceptInTheWebPlayer) {
    // The web player comes first because quitRequested must still be false there; after the
    // desktop exit it is true.
    Application::SetPlatform(RuntimePlatform::WebPlayer);
    actions().ExitGame();
    EXPECT_FALSE(Application::quitRequested());
    Application::SetPlatform(RuntimePlatform::Desktop);
    actions().ExitGame();
    EXPECT_TRUE(Application::quitRequested());
}

}  // namespace
}  // namespace orvo::test
