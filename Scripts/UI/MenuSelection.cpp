/*
 * Looks the event system up afresh on each call, so callers follow a UI manager that appears or
 * goes away.
 */
#include "Scripts/UI/MenuSelection.h"

#include "Scripts/Singletons/UIManager.h"

namespace orvo {

EventSystem* MenuSelection::Events() {
    UIManager* ui = UIManager::instance();
    if (EventSystem* events = ui ? ui->eventSystem.get() : nullptr) return events;
    return EventSystem::current();
}

}  // namespace orvo
