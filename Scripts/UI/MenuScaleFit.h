#pragma once

#include "platform/core/Component.h"

namespace orvo {

class Canvas;

// On a menu screen's canvas: the whole screen grows or shrinks by the interface scale of the
// accessibility settings, at once when it changes, but never beyond what the window holds.
// The screen is laid out on a canvas the scale's times smaller than the window's (widgets
// anchored to an edge stay on it) and drawn that much larger; the menus are made to fit the
// 1920 x 1080 reference canvas, so that smaller canvas is never let below the reference.
class MenuScaleFit : public Component {
  public:
    void Start() override { Update(); }
    void Update() override;

    // The scale a menu is shown at for `wanted` (1 = as laid out) in the current window.
    static float Fit(float wanted);
    // Every menu canvas fitted again now (after a change of the window or the setting).
    static void FitAll();
};

}  // namespace orvo
