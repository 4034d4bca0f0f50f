/*
 * Applies the two character gates to the selection screen by polling, so a record that changes
 * while the screen is open shows at the next Update. Without a file manager or a current file,
 * both gates stay locked.
 */
#include "Scripts/CSSUnlocks.h"

#include "Scripts/CharacterGates.h"
#include "Scripts/SaveFile.h"
#include "Scripts/Singletons/FileManager.h"
#include "platform/core/GameObject.h"

namespace orvo {

void CSSUnlocks::Update() {
    FileManager* files = FileManager::instance();
    const class SaveFile* record = files ? files->CurrentFile.get() : nullptr;
    bool bram = CharacterGates::IsOpen(0, record);
    bool ysa = CharacterGates::IsOpen(1, record);
    Gate(bram, BramModel.get(), BramButton.get(), BramUnlockCondition.get());
    Gate(ysa, YsaModel.get(), YsaButton.get(), YsaUnlockCondition.get());
}

void CSSUnlocks::Gate(bool unlocked, GameObject* model, Button* button, GameObject* hint) {
    // Switched only on a change, so a settled screen makes no SetActive calls.
    if (model && model->activeSelf() != unlocked) model->SetActive(unlocked);
    if (button) button->interactable = unlocked;
    if (hint && hint->activeSelf() == unlocked) hint->SetActive(!unlocked);
}

}  // namespace orvo
