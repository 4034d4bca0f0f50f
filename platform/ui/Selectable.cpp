/*
 * Both methods go through the current event system, which holds the selection; without one, Select
 * does nothing and IsSelected is false.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/EventSystem.h"

namespace orvo {

void Selectable::Select() {
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(&gameObject());
}

bool Selectable::IsSelected() const {
    EventSystem* es = EventSystem::current();
    return es && es->currentSelectedGameObject() == &gameObject();
}

}  // namespace orvo
