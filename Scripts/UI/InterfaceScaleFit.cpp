/*
 * Copies a changed interface scale onto each direct child's x and y, leaving the canvas's own
 * transform as it is.
 */
#include "Scripts/UI/InterfaceScaleFit.h"

#include "Scripts/UI/AccessibilityOptions.h"
#include "platform/core/GameObject.h"

namespace orvo {

void InterfaceScaleFit::Update() {
    float scale = AccessibilityOptions::InterfaceScale();
    if (scale == applied_) return;
    applied_ = scale;
    for (Transform* child : transform().children()) child->SetLocalScale({scale, scale, 1.0f});
}

}  // namespace orvo
