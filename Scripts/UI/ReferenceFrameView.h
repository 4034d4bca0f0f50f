#pragma once

#include "platform/core/Component.h"

namespace orvo {

// Keeps a 3D view in step with a menu laid out on the 1920 x 1080 reference frame: a window
// taller than 16:9 shows more canvas above and below the frame, so the camera's vertical field of
// view grows by as much, and what stands behind a widget of the frame stays behind it whatever
// the window's shape. Wider windows need nothing: their canvas is the reference height.
class ReferenceFrameView : public Component {
  public:
    // The field of view, in degrees, that frames the reference height.
    float referenceFieldOfView = 40.0f;

    void Update() override;
    // The vertical field of view for a canvas `canvasHeight` units high.
    static float FieldOfViewFor(float referenceFieldOfView, float canvasHeight);
};

}  // namespace orvo
