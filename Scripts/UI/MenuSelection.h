#pragma once

#include "platform/core/GameObject.h"
#include "platform/ui/EventSystem.h"

namespace orvo {

// The user-interface selection as the gamepad helpers see it: the menu state machine's event
// system, or the current one while the service is missing.
struct MenuSelection {
    static EventSystem* Events();
    static GameObject* Selected() {
        EventSystem* events = Events();
        return events ? events->currentSelectedGameObject() : nullptr;
    }
    // Nothing is selected, or the selected widget is hidden or being removed.
    static bool IsLost() {
        GameObject* selected = Selected();
        return !selected || !selected->activeInHierarchy() || selected->isPendingDestroy();
    }
};

}  // namespace orvo
