/*
 * Acts once per call and does nothing without a gamepad, a target or an event system, leaving the
 * selection where it was.
 */
#include "Scripts/UI/TransitionIfControllerConnected.h"

#include "Scripts/Singletons/GameManager.h"
#include "Scripts/UI/MenuSelection.h"

namespace orvo {

void TransitionIfControllerConnected::Transition() {
    if (!GameManager::UsingGamepad()) return;
    Button* target = Trans.get();
    EventSystem* events = MenuSelection::Events();
    if (target && events) events->SetSelectedGameObject(&target->gameObject());
}

}  // namespace orvo
