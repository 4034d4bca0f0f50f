#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace orvo {

class GameObject;

// Where a widget sits in its parent: its size, the anchor point in the parent's rect, its own
// pivot and the pivot's offset from the anchor, all in reference-canvas units (y up).
struct Placement {
    Vector2 size{100.0f, 100.0f};
    Vector2 anchor{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 position{};
};

// Small builders for the authored screens' widgets.
class WidgetFactory {
  public:
    static GameObject& Canvas(const std::string& name, int sortingOrder);
    static GameObject& Widget(GameObject& parent, const std::string& name, const Placement& at);
    // A full-size child of `parent`.
    static GameObject& Stretched(GameObject& parent, const std::string& name);
    static Image& Panel(GameObject& parent, const std::string& name, const Placement& at,
                        Color color, const Sprite* sprite = nullptr);
    static Text& Label(GameObject& parent, const std::string& name, const Placement& at,
                       const std::string& text, float fontSize,
                       TextAlignment align = TextAlignment::Center);
    // The rounded block shared by panels and buttons.
    static const Sprite* Rounded();
};

}  // namespace orvo
