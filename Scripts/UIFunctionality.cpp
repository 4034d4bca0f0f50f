/*
 * Turns menu button presses into scene loads, calls on the game manager and changes to the UI and
 * settings singletons. The constructor registers the actions by name, and a press then runs one of
 * them. Screen changes first test the scene name against the build settings, so a missing screen
 * leaves player data, menu state and music as they were. Singletons are looked up at call time and
 * null-tested, so an action skips the part whose manager is absent. The one memory between actions
 * is OptionsSelectedFromPause on the UIManager: entering options writes it and leaving options
 * reads it to pick the way back.
 */
#include "Scripts/UIFunctionality.h"

#include <string>

#include "Scripts/Singletons/AudioManager.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Singletons/SettingsManager.h"
#include "Scripts/Singletons/UIManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"

namespace orvo {

namespace {

// Animator parameter written on both the pause and the options animator, so both controllers need
// an integer parameter of exactly this name.
constexpr std::string_view kMenuIndex = "MenuIndex";

void SetMenuState(MenuState state) {
    if (UIManager* ui = UIManager::instance()) ui->menuState = state;
}

SettingsManager* Settings() {
    return SettingsManager::instance();
}

}  // namespace

// The strings are the lookup keys for bound buttons, so renaming a method is harmless while
// changing its string breaks the buttons bound to it.
UIFunctionality::UIFunctionality() {
    Expose("GoToTitle", &UIFunctionality::GoToTitle);
    Expose("GoToCSS", &UIFunctionality::GoToCSS);
    Expose("SelectCharacterAndStart", &UIFunctionality::SelectCharacterAndStart);
    Expose("LoopGame", &UIFunctionality::LoopGame);
    Expose("GoToResults", &UIFunctionality::GoToResults);
    Expose("GoToSkillPoints", &UIFunctionality::GoToSkillPoints);
    Expose("GoToCredits", &UIFunctionality::GoToCredits);
    Expose("GoToRecords", &UIFunctionality::GoToRecords);
    Expose("ExitGame", &UIFunctionality::ExitGame);
    Expose("SetPauseIndex", &UIFunctionality::SetPauseIndex);
    Expose("SetOptionsIndex", &UIFunctionality::SetOptionsIndex);
    Expose("UnpauseGame", &UIFunctionality::UnpauseGame);
    Expose("EnterOptionsFromPause", &UIFunctionality::EnterOptionsFromPause);
    Expose("EnterOptionsFromTitle", &UIFunctionality::EnterOptionsFromTitle);
    Expose("EnterPauseFromOptions", &UIFunctionality::EnterPauseFromOptions);
    Expose("ApplyGraphicsSettings", &UIFunctionality::ApplyGraphicsSettings);
    Expose("ToggleWindowMode", &UIFunctionality::ToggleWindowMode);
    Expose("ToggleFPS", &UIFunctionality::ToggleFPS);
    Expose("ToggleVSYNC", &UIFunctionality::ToggleVSYNC);
    Expose("ToggleResolution", &UIFunctionality::ToggleResolution);
    Expose("ToggleAspectRatio", &UIFunctionality::ToggleAspectRatio);
    Expose("ToggleAutofire", &UIFunctionality::ToggleAutofire);
    Expose("ToggleMoveWithAim", &UIFunctionality::ToggleMoveWithAim);
    Expose("ApplyAudioSetting", &UIFunctionality::ApplyAudioSetting);
}

// Scans the build settings for an exact, case-sensitive match: "gameplay" does not find
// "Gameplay". With no scenes registered the loop never runs and the name counts as missing.
bool UIFunctionality::ScreenExists(std::string_view screen) {
    int count = SceneManager::sceneCountInBuildSettings();
    for (int i = 0; i < count; ++i) {
        if (SceneManager::SceneAt(i).name == screen) return true;
    }
    Debug::LogError("UIFunctionality: there is no screen named '" + std::string(screen) +
                    "'; staying on the current screen");
    return false;
}

void UIFunctionality::Click() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(kClickSound);
}

bool UIFunctionality::Load(std::string_view screen) {
    if (!ScreenExists(screen)) return false;
    SceneManager::LoadScene(screen);
    return true;
}

void UIFunctionality::GoToTitle() {
    // Leaving here keeps the player from being reset while the current screen stays up.
    if (!Load("TitleScreen")) return;
    if (PlayerData* data = PlayerData::instance()) data->ResetPlayer();
    SetMenuState(MenuState::IDLE);
    AudioManager* audio = AudioManager::instance();
    if (!audio) return;
    AudioSource* menuTrack = audio->MusicTracks[0].get();
    // A first track that is already playing is left alone, so coming back to the title does not
    // restart it.
    if (!menuTrack || !menuTrack->isPlaying()) audio->PlayMenuMusic();
}

void UIFunctionality::GoToCSS() {
    if (!Load("CSS")) return;
    SetMenuState(MenuState::IDLE);
}

// Everything is checked before anything is written, so a refused start keeps the previous
// CurrentCharacter. With three templates, ids 0 to 2 pass if their slot is filled, while -1 and 3
// are logged and dropped.
void UIFunctionality::SelectCharacterAndStart(int charid) {
    PlayerData* data = PlayerData::instance();
    GameManager* game = GameManager::instance();
    if (!data || !game) return;
    int count = static_cast<int>(data->PlayerTemplates.size());
    // The range tests must stay first: they short-circuit before the cast, which would turn -1
    // into a huge index.
    if (charid < 0 || charid >= count || !data->PlayerTemplates[static_cast<size_t>(charid)]) {
        Debug::LogError("UIFunctionality: character " + std::to_string(charid) +
                        " does not exist (there are " + std::to_string(count) +
                        "); the run does not start");
        return;
    }
    if (!ScreenExists("Gameplay")) return;
    // Stored before StartGame, so the choice is already in place when the run begins.
    data->CurrentCharacter = charid;
    game->StartGame();
}

void UIFunctionality::LoopGame() {
    // Only tests for the screen and requests no load itself; what follows is left to Loop.
    if (!ScreenExists("Gameplay")) return;
    if (GameManager* game = GameManager::instance()) game->Loop();
}

void UIFunctionality::GoToResults() {
    if (!Load("Results")) return;
    SetMenuState(MenuState::IDLE);
    if (AudioManager* audio = AudioManager::instance()) audio->PlayResultsMusic();
}

// The click comes before the load, so it sounds even when the screen is missing. Nothing depends
// on the load, so its result is ignored.
void UIFunctionality::GoToSkillPoints() {
    Click();
    Load("SkillPoints");
}

void UIFunctionality::GoToCredits() {
    Click();
    Load("Credits");
}

void UIFunctionality::GoToRecords() {
    Click();
    Load("Records");
}

void UIFunctionality::ExitGame() {
    if (Application::isWebPlayer()) return;
    Application::Quit();
}

void UIFunctionality::SetPauseIndex(int index) {
    Click();
    UIManager* ui = UIManager::instance();
    // A missing manager and an unset animator both end up as null here, and the index change is
    // then skipped.
    if (Animator* animator = ui ? ui->PauseMenuAnimator.get() : nullptr) {
        animator->SetInteger(kMenuIndex, index);
    }
}

void UIFunctionality::SetOptionsIndex(int index) {
    Click();
    UIManager* ui = UIManager::instance();
    if (Animator* animator = ui ? ui->OptionsMenuAnimator.get() : nullptr) {
        animator->SetInteger(kMenuIndex, index);
    }
}

void UIFunctionality::UnpauseGame() {
    Click();
    SetPauseIndex(0);
    if (UIManager* ui = UIManager::instance()) ui->UnpauseGame();
}

// Loads no scene: options open within the current one. The flag set here sends
// EnterPauseFromOptions back to the pause menu instead of the title.
void UIFunctionality::EnterOptionsFromPause() {
    Click();
    if (UIManager* ui = UIManager::instance()) ui->OptionsSelectedFromPause = true;
    SetPauseIndex(0);
    SetOptionsIndex(0);
    SetMenuState(MenuState::OPTIONS);
}

void UIFunctionality::EnterOptionsFromTitle() {
    // Tested ahead of the load because the flag, menu state and indices change first; a missing
    // screen must not leave the state at OPTIONS.
    if (!ScreenExists("Options")) return;
    if (UIManager* ui = UIManager::instance()) ui->OptionsSelectedFromPause = false;
    SetMenuState(MenuState::OPTIONS);
    SetPauseIndex(0);
    SetOptionsIndex(0);
    SceneManager::LoadScene("Options");
}

// Goes back the way options were entered. With the flag set, both menus return to index 0 and the
// state to PAUSE without a load; with it clear, or with no UIManager, the title is loaded, which
// also resets the player.
void UIFunctionality::EnterPauseFromOptions() {
    UIManager* ui = UIManager::instance();
    if (ui && ui->OptionsSelectedFromPause) {
        SetPauseIndex(0);
        SetOptionsIndex(0);
        SetMenuState(MenuState::PAUSE);
        return;
    }
    // GoToTitle sets IDLE only after a successful load, so setting it here takes the state out of
    // OPTIONS even if the title screen is missing.
    SetMenuState(MenuState::IDLE);
    GoToTitle();
}

void UIFunctionality::ApplyGraphicsSettings() {
    Click();
    SettingsManager* s = Settings();
    if (!s) return;
    // Must run before the save, so that preferences it writes are included in the file.
    s->ApplyGraphicsSettings();
    // The player pressed Apply: the file is written now, so that a crash later keeps it.
    PlayerPrefs::Save();
}

void UIFunctionality::ToggleWindowMode() {
    Click();
    if (SettingsManager* s = Settings()) s->ToggleWindowMode();
}

void UIFunctionality::ToggleFPS() {
    Click();
    if (SettingsManager* s = Settings()) s->ToggleFPS();
}

void UIFunctionality::ToggleVSYNC() {
    Click();
    if (SettingsManager* s = Settings()) s->ToggleVSYNC();
}

void UIFunctionality::ToggleResolution() {
    Click();
    if (SettingsManager* s = Settings()) s->ToggleResolution();
}

void UIFunctionality::ToggleAspectRatio() {
    Click();
    if (SettingsManager* s = Settings()) s->ToggleAspectRatio();
}

void UIFunctionality::ToggleAutofire() {
    Click();
    // Flips the manager's field directly, with no Save call here, unlike ApplyGraphicsSettings.
    if (SettingsManager* s = Settings()) s->Autofire = !s->Autofire;
}

void UIFunctionality::ToggleMoveWithAim() {
    Click();
    if (SettingsManager* s = Settings()) s->AimWithMovement = !s->AimWithMovement;
}

void UIFunctionality::ApplyAudioSetting() {}

}  // namespace orvo
