/*
 * Checks every frame, so a selection lost later is restored too, while one that still stands is
 * left alone; an object without a Button does not take it.
 */
#include "Scripts/UI/SelectIfControllerConnected.h"

#include "Scripts/Singletons/GameManager.h"
#include "Scripts/UI/MenuSelection.h"
#include "platform/core/Application.h"
#include "platform/ui/Button.h"

namespace orvo {

void SelectIfControllerConnected::Update() {
    if (Application::isMobilePlatform() || !GameManager::UsingGamepad()) return;
    if (!MenuSelection::IsLost()) return;
    EventSystem* events = MenuSelection::Events();
    if (events && GetComponent<Button>()) events->SetSelectedGameObject(&gameObject());
}

}  // namespace orvo
