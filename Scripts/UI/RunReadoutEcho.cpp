/*
 * Shows its root object in the states that cover the run and copies the interface manager's timer
 * and damage texts into its own labels.
 */
#include "Scripts/UI/RunReadoutEcho.h"

#include "Scripts/Singletons/UIManager.h"
#include "platform/core/GameObject.h"

namespace orvo {

void RunReadoutEcho::Copy(const Ref<Text>& from, const Ref<Text>& to) {
    const Text* source = from.get();
    Text* target = to.get();
    // Equal texts are not assigned again, since this runs every frame while shown.
    if (source && target && target->text != source->text) target->text = source->text;
}

void RunReadoutEcho::Update() {
    UIManager* ui = UIManager::instance();
    GameObject* root = Root.get();
    if (!ui || !root) return;
    const MenuState state = ui->menuState;
    const bool shown = state == MenuState::UPGRADESELECT || state == MenuState::PAUSE ||
                       (state == MenuState::OPTIONS && ui->OptionsSelectedFromPause);
    if (root->activeSelf() != shown) root->SetActive(shown);
    // While hidden the copies may go stale; they are refreshed in the same update that shows them.
    if (!shown) return;
    Copy(ui->timerText, Timer);
    Copy(ui->dpsText, DPS);
}

}  // namespace orvo
