/*
 * Guards onClick, so pointer clicks and submits pass the same checks.
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"

namespace orvo {

bool Button::Click() {
    if (!interactable || !gameObject().activeInHierarchy()) return false;
    onClick.Invoke();
    return true;
}

}  // namespace orvo
