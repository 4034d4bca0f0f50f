/*
 * Activates the Disclaimer object at start on the web player, and leaves it untouched elsewhere.
 */
#include "Scripts/WebGLDisclaimer.h"

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"

namespace orvo {

void WebGLDisclaimer::Start() {
    if (!Application::isWebPlayer()) return;
    if (GameObject* notice = Disclaimer.get()) notice->SetActive(true);
}

}  // namespace orvo
