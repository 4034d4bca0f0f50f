/*
 * Moves the selection to the target button on each frame the back action is pressed, and does
 * nothing if the action, button or event system is absent.
 */
#include "Scripts/UI/BackButtonFunctionality.h"

#include "Scripts/Singletons/GameManager.h"
#include "Scripts/UI/MenuSelection.h"
#include "platform/input/InputSystem.h"

namespace orvo {

void BackButtonFunctionality::Update() {
    InputAction* back = GameManager::Action(InputSystem::kMenuBack);
    if (!back || !back->IsPressed()) return;
    Button* target = TargetButton.get();
    if (!target) return;
    if (EventSystem* events = MenuSelection::Events()) {
        events->SetSelectedGameObject(&target->gameObject());
    }
}

}  // namespace orvo
