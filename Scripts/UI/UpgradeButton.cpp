/*
 * Carries one upgrade from the offer to the player. Assign stores it and hands it to the text
 * updater, which reads it when it is enabled, so assigning must come before the menu is shown. A
 * click applies the upgrade and sets the shared menu state; hiding the button clears its texts.
 */
#include "Scripts/UI/UpgradeButton.h"

#include "Scripts/Singletons/AudioManager.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Singletons/UIManager.h"
#include "Scripts/UI/UpgradeButtonTextUpdater.h"
#include "Scripts/Upgrades/Upgrade.h"
#include "platform/input/InputSystem.h"

namespace orvo {

namespace {
constexpr int kPickSound = 7;
}

UpgradeButton::UpgradeButton() {
    Expose("OnUpgradeSelected", &UpgradeButton::OnUpgradeSelected);
}

void UpgradeButton::Assign(const Upgrade* U) {
    AssignedUpgrade = U;
    // Assigning null clears the icon, so no picture of an earlier offer remains.
    if (Image* icon = Icon.get()) icon->sprite = U ? U->UpgradeIcon : nullptr;
    if (UpgradeButtonTextUpdater* updater = Updater.get()) updater->U = U;
}

void UpgradeButton::OnEnable() {
    // Under mouse and keyboard no button starts highlighted; a gamepad keeps its selection.
    if (GameManager::UsingGamepad()) return;
    UIManager* ui = UIManager::instance();
    EventSystem* events = ui && ui->eventSystem ? ui->eventSystem.get() : EventSystem::current();
    if (events) events->SetSelectedGameObject(nullptr);
}

void UpgradeButton::OnDisable() {
    if (UpgradeButtonTextUpdater* updater = Updater.get()) updater->ResetText();
}

void UpgradeButton::OnUpgradeSelected() {
    if (AudioManager* audio = AudioManager::instance()) audio->PlayHardcodedDirect(kPickSound);
    PlayerData* data = PlayerData::instance();
    Entity* player = data ? data->PlayerEntity.get() : nullptr;
    // With no upgrade or no player nothing is granted, yet the state below still changes, so the
    // click leaves the upgrade selection either way.
    if (AssignedUpgrade && player) AssignedUpgrade->Apply(*player);
    if (UIManager* ui = UIManager::instance()) ui->menuState = MenuState::GAMEPLAY;
}

}  // namespace orvo
