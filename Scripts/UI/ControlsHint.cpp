/*
 * Decides once, in Start, whether this is a first run, then on every frame shows or hides the
 * label by menu state and run clock.
 */
#include "Scripts/UI/ControlsHint.h"

#include "Scripts/SaveFile.h"
#include "Scripts/Singletons/FileManager.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/UIManager.h"
#include "platform/core/GameObject.h"

namespace orvo {

void ControlsHint::Start() {
    FileManager* files = FileManager::instance();
    GameManager* game = GameManager::instance();
    // At most one run counted and no loop done; without a save or run manager the hint stays off.
    firstRun_ = files && files->CurrentFile && files->CurrentFile->NumberOfRuns <= 1 && game &&
                game->Loops == 0;
    Update();
}

void ControlsHint::Update() {
    Text* label = Label.get();
    if (!label) return;
    GameManager* game = GameManager::instance();
    UIManager* ui = UIManager::instance();
    const bool shown = firstRun_ && game && ui && ui->menuState == MenuState::GAMEPLAY &&
                       game->TotalTime() < Seconds;
    GameObject& o = label->gameObject();
    if (o.activeSelf() != shown) o.SetActive(shown);
    if (!shown) return;
    // Chosen anew on each shown frame, so switching device swaps the text.
    const std::string& wanted = GameManager::UsingGamepad() ? GamepadText : KeyboardText;
    if (label->text != wanted) label->text = wanted;
}

}  // namespace orvo
