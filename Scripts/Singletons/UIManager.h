#pragma once

#include <array>

#include "Scripts/Singletons/MenuState.h"
#include "Scripts/Singletons/Singleton.h"
#include "platform/animation/Animator.h"
#include "platform/core/Ref.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

namespace orvo {

class Upgrade;
class UpgradeButton;

// The menu state machine: turns the one menu state, every frame, into the panels shown, whether
// the run clock runs and the global time scale; fills the upgrade choice buttons; writes the run
// timer, loop counter, damage-per-second text and boss bar.
class UIManager : public Singleton<UIManager> {
  public:
    MenuState menuState = MenuState::IDLE;
    Ref<EventSystem> eventSystem;
    std::array<Ref<UpgradeButton>, 3> UpgradeButtons{};
    Ref<GameObject> PauseMenuPanel;
    Ref<Animator> PauseMenuAnimator;
    Ref<GameObject> OptionsPanel;
    Ref<Animator> OptionsMenuAnimator;
    bool OptionsSelectedFromPause = false;
    Ref<Text> timerText;
    Ref<GameObject> GameplayPanel;
    Ref<Text> loopText;
    Ref<Text> dpsText;
    Ref<GameObject> BossPanel;
    Ref<GameObject> BossHealthBar;
    Ref<GameObject> GameOverPanel;
    Ref<GameObject> VictoryPanel;
    Ref<GameObject> Saving;

    UIManager();

    void Update() override;

    // Puts U1, U2 and U3 on buttons 0, 1 and 2, then switches to upgrade selection.
    void QueueUpgrades(const Upgrade* U1, const Upgrade* U2, const Upgrade* U3);
    void PauseGame();
    void UnpauseGame();
    void UpdateTimerText();
    // From a page of the pause overlay other than its first back to the first one; false when
    // the first page is already shown.
    bool ReturnToFirstPausePage();

    // The current state, IDLE when the service does not exist (yet or any more).
    static MenuState CurrentState() {
        UIManager* ui = instance();
        return ui ? ui->menuState : MenuState::IDLE;
    }
    // Whether a level-up's choice is open: most of the world stands still then.
    static bool ChoosingUpgrade() { return CurrentState() == MenuState::UPGRADESELECT; }

  private:
    void UpdateGameplayTexts();
    void ApplyStateTable();
    // Outside pause and options the pause overlay waits on its first page, so that a run left
    // from its leave question pauses on the first page next time.
    void ResetPausePageOutsidePause();
};

}  // namespace orvo
