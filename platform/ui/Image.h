#pragma once

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/ui/Sprite.h"

namespace orvo {

// An image display: its sprite (or a plain block when none) tinted by `color`, filling its rect.
class Image : public Component {
public:
    explicit Image(Color c = Color::white(), const Sprite* s = nullptr) : color(c), sprite(s) {}
    Color color;
    const Sprite* sprite;
};

}  // namespace orvo
