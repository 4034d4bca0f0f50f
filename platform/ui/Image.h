#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/ui/Sprite.h"

namespace orvo {

// An image display: its sprite (or a plain block when none) tinted by `color`, filling its rect.
// On a selectable widget it is the widget's face and takes the state tint (hover, selection).
class Image : public Component {
  public:
    explicit Image(Color c = Color::white(), const Sprite* s = nullptr) : color(c), sprite(s) {}
    Color color;
    const Sprite* sprite;
    // Images catch the pointer, so a panel in front of a button blocks clicks on it.
    bool raycastTarget = true;
};

}  // namespace orvo
