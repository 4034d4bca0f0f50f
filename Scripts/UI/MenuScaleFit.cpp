/*
 * Turns the interface scale setting into a content scale for menu canvases, either for its own
 * canvas each frame or for all fitted canvases at once.
 */
#include "Scripts/UI/MenuScaleFit.h"

#include <algorithm>
#include <cmath>

#include "Scripts/UI/AccessibilityOptions.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UILayout.h"

namespace orvo {

float MenuScaleFit::Fit(float wanted) {
    // A zero, negative or non-finite scale falls back to the unscaled layout.
    if (!std::isfinite(wanted) || wanted <= 0.0f) return 1.0f;
    Vector2 canvas = UILayout::CanvasSize();
    float room = std::min(canvas.x / Canvas::kReferenceWidth, canvas.y / Canvas::kReferenceHeight);
    // With room for 1.33, a wanted 1.5 gives 1.33 and a wanted 0.8 stays 0.8.
    return std::min(wanted, std::max(room, 1.0f));
}

void MenuScaleFit::Update() {
    if (Canvas* canvas = GetComponent<Canvas>())
        canvas->contentScale = Fit(AccessibilityOptions::InterfaceScale());
}

void MenuScaleFit::FitAll() {
    float scale = Fit(AccessibilityOptions::InterfaceScale());
    for (Canvas* canvas : Canvas::All()) {
        if (canvas->GetComponent<MenuScaleFit>()) canvas->contentScale = scale;
    }
}

}  // namespace orvo
