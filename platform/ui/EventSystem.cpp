#include "platform/ui/EventSystem.h"

#include "platform/core/Engine.h"

namespace orvo {

EventSystem* EventSystem::current() {
    EventSystem* cached = s_current.get();
    if (cached && cached->gameObject().activeInHierarchy()) return cached;
    EventSystem* found = FindObjectOfType<EventSystem>();
    s_current = Ref<EventSystem>(found);
    return found;
}

void EventSystem::OnEnable() {
    if (!s_current || !s_current->gameObject().activeInHierarchy()) s_current = Ref<EventSystem>(this);
}

}  // namespace orvo
