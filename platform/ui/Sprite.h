#pragma once

#include <string>

#include "platform/math/Color.h"

namespace orvo {

enum class SpriteShape { Solid, Rounded, Glyph };

// An image an image display can show: for now a solid or rounded block, or an icon glyph (a short
// UTF-8 text drawn centred). Authored sprites live for the whole process.
struct Sprite {
    std::string name;
    SpriteShape shape = SpriteShape::Solid;
    std::string glyph;
    Color tint = Color::white();
};

}  // namespace orvo
