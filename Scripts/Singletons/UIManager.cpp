/*
 * Drives the menus from one field, menuState. Pausing, unpausing and queuing upgrades only change
 * that field; the next Update looks up its row in a constant table and sets four panels, the run
 * clock flag and the global time scale from it. The gameplay panel has no column there: it follows
 * GameManager's isTimerRunning, which the table step has just written, so that step must run
 * before the flag is read.
 */
#include "Scripts/Singletons/UIManager.h"

#include <cmath>
#include <cstdio>

#include "Scripts/Singletons/GameManager.h"
#include "Scripts/UI/UpgradeButton.h"
#include "platform/core/Time.h"

namespace orvo {

namespace {

struct StateRow {
    bool gameOver, pause, options, victory, timerRunning;
    float timeScale;
};

// Panels, clock and time scale per menu state, in enumeration order.
constexpr StateRow kStateTable[] = {
    /* IDLE          */ {false, false, false, false, false, 1.0f},
    /* GAMEPLAY      */ {false, false, false, false, true, 1.0f},
    /* UPGRADESELECT */ {false, false, false, false, false, 1.0f},
    /* DEAD          */ {true, false, false, false, false, 0.1f},
    /* PAUSE         */ {false, true, false, false, false, 0.0f},
    /* OPTIONS       */ {false, false, true, false, false, 0.0f},
    /* VICTORY       */ {false, false, false, true, false, 0.1f},
};

constexpr std::string_view kMenuIndex = "MenuIndex";

void SetActiveIfSet(const Ref<GameObject>& panel, bool active) {
    if (GameObject* p = panel.get()) p->SetActive(active);
}

}  // namespace

UIManager::UIManager() {
    Expose("PauseGame", &UIManager::PauseGame);
    Expose("UnpauseGame", &UIManager::UnpauseGame);
}

void UIManager::Update() {
    if (menuState == MenuState::GAMEPLAY) UpdateGameplayTexts();
    ApplyStateTable();
    ResetPausePageOutsidePause();

    GameManager* gm = GameManager::instance();
    if (gm && gm->isTimerRunning) {
        SetActiveIfSet(GameplayPanel, true);
        UpdateTimerText();
    } else {
        SetActiveIfSet(GameplayPanel, false);
    }
}

void UIManager::UpdateGameplayTexts() {
    GameManager* gm = GameManager::instance();
    if (!gm) return;
    Entity* boss = gm->BossEntity.get();
    SetActiveIfSet(BossPanel, boss != nullptr);
    GameObject* panel = BossPanel.get();
    GameObject* bar = BossHealthBar.get();
    // The bar's x scale is the health fraction: 150 of 600 HP gives 0.25.
    if (panel && panel->activeInHierarchy() && bar && boss) {
        bar->transform().SetLocalScale({boss->stats.CurrentHP / boss->stats.MaxHP, 1.0f, 1.0f});
    }
    if (Text* t = loopText.get()) {
        if (gm->Loops != 0) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "LOOPS: %d", gm->Loops);
            t->SetText(buf);
        } else {
            t->SetText("");
        }
    }
    if (Text* t = dpsText.get()) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "DPS: %d", gm->DPS);
        t->SetText(buf);
    }
}

void UIManager::ApplyStateTable() {
    int index = static_cast<int>(menuState);
    // A state outside the table leaves panels, clock and time scale as they were; a state added
    // after VICTORY needs both a row and a new bound here.
    if (index < 0 || index > static_cast<int>(MenuState::VICTORY)) return;
    const StateRow& row = kStateTable[index];
    SetActiveIfSet(GameOverPanel, row.gameOver);
    SetActiveIfSet(PauseMenuPanel, row.pause);
    SetActiveIfSet(OptionsPanel, row.options);
    SetActiveIfSet(VictoryPanel, row.victory);
    if (GameManager* gm = GameManager::instance()) gm->isTimerRunning = row.timerRunning;
    Time::SetTimeScale(row.timeScale);
}

void UIManager::ResetPausePageOutsidePause() {
    if (menuState == MenuState::PAUSE || menuState == MenuState::OPTIONS) return;
    Animator* pages = PauseMenuAnimator.get();
    if (pages && pages->GetInteger(kMenuIndex) != 0) pages->SetInteger(kMenuIndex, 0);
}

// Also false when there is no animator; true means the page index was actually changed.
bool UIManager::ReturnToFirstPausePage() {
    Animator* pages = PauseMenuAnimator.get();
    if (!pages || pages->GetInteger(kMenuIndex) == 0) return false;
    pages->SetInteger(kMenuIndex, 0);
    return true;
}

void UIManager::UpdateTimerText() {
    GameManager* gm = GameManager::instance();
    Text* text = timerText.get();
    if (!gm || !text) return;
    float t = gm->currentTime + gm->previousTime;
    // Floored before printing because %02.0f rounds: 59.7 seconds would otherwise show as 60. A
    // total of 675.5 gives 11 minutes and 15 seconds, "11:15".
    double minutes = std::floor(t / 60.0f);
    double seconds = std::floor(std::fmod(t, 60.0f));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02.0f:%02.0f", minutes, seconds);
    text->SetText(buf);
}

void UIManager::QueueUpgrades(const Upgrade* U1, const Upgrade* U2, const Upgrade* U3) {
    const Upgrade* offers[3] = {U1, U2, U3};
    for (int i = 0; i < 3; ++i) {
        if (UpgradeButton* b = UpgradeButtons[i].get()) b->Assign(offers[i]);
    }
    // Set whatever the state was before; a second call before a choice is made replaces the offers
    // on the buttons. This state stops the run clock but keeps the time scale at 1.
    menuState = MenuState::UPGRADESELECT;
}

void UIManager::PauseGame() {
    // Accepted from GAMEPLAY alone, since UnpauseGame returns there: pausing during an upgrade
    // choice would otherwise skip that choice.
    if (menuState == MenuState::GAMEPLAY) menuState = MenuState::PAUSE;
}

void UIManager::UnpauseGame() {
    if (menuState == MenuState::PAUSE) menuState = MenuState::GAMEPLAY;
}

}  // namespace orvo
