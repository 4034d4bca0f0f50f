#pragma once

#include <string_view>

#include "platform/core/Component.h"

namespace orvo {

// Every action a menu button can trigger: moving between screens, starting and looping runs,
// entering and leaving pause and options, cycling and applying settings, and quitting. Buttons
// are bound to these operations by name; the component keeps no state.
class UIFunctionality : public Component {
  public:
    static constexpr int kClickSound = 7;

    UIFunctionality();

    void GoToTitle();
    void GoToCSS();
    void SelectCharacterAndStart(int charid);
    void LoopGame();
    void GoToResults();
    void GoToSkillPoints();
    void GoToCredits();
    void GoToRecords();
    void ExitGame();
    void SetPauseIndex(int index);
    void SetOptionsIndex(int index);
    void UnpauseGame();
    void EnterOptionsFromPause();
    void EnterOptionsFromTitle();
    void EnterPauseFromOptions();
    void ApplyGraphicsSettings();
    void ToggleWindowMode();
    void ToggleFPS();
    void ToggleVSYNC();
    void ToggleResolution();
    void ToggleAspectRatio();
    void ToggleAutofire();
    void ToggleMoveWithAim();
    void ApplyAudioSetting();

    // Whether a screen of that name is registered; an unknown one is logged.
    static bool ScreenExists(std::string_view screen);
    // The menus' click sound.
    static void Click();

  private:
    // Requests the load of `screen`; false (logged, nothing loaded) when no such screen exists.
    static bool Load(std::string_view screen);
};

}  // namespace orvo
