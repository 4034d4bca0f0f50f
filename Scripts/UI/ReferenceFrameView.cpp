/*
 * Sets the camera's vertical field of view from the current canvas height each frame.
 */
#include "Scripts/UI/ReferenceFrameView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UILayout.h"

namespace orvo {

float ReferenceFrameView::FieldOfViewFor(float referenceFieldOfView, float canvasHeight) {
    const float taller = std::max(1.0f, canvasHeight / Canvas::kReferenceHeight);
    // Visible height grows with the tangent of the half angle, not the angle: 40 degrees on a
    // 1200-unit canvas becomes about 44, not 44.4.
    const float tanHalf = std::tan(referenceFieldOfView * 0.5f * Mathf::Deg2Rad) * taller;
    return 2.0f * std::atan(tanHalf) * Mathf::Rad2Deg;
}

void ReferenceFrameView::Update() {
    if (Camera* camera = gameObject().GetComponent<Camera>()) {
        camera->fieldOfView = FieldOfViewFor(referenceFieldOfView, UILayout::CanvasSize().y);
    }
}

}  // namespace orvo
