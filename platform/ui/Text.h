#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace orvo {

enum class TextAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// A text label. The text may carry colour markup: <color=white>...</color>, with a colour name or
// #rrggbb. Inside a canvas it is laid out in its rect (wrapped at the rect's width when `wrap` is
// set); outside a canvas it floats in the world at its object's position, `fontSize` then being
// reference-canvas units scaled by the object's scale.
class Text : public Component {
  public:
    explicit Text(std::string t = {});
    ~Text() override;

    std::string text;
    Color color = Color::white();
    float fontSize = 36.0f;
    TextAlignment alignment = TextAlignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Middle;
    bool wrap = true;
    // A dark outline behind the glyphs keeps labels readable over the 3D scene.
    bool outline = false;
    // Labels let the pointer through to what lies below unless this is set.
    bool raycastTarget = false;

    void SetText(std::string_view t) { text.assign(t); }

    // Every live label, for the world-space pass of the widget drawing.
    static const std::vector<Text*>& All();
};

}  // namespace orvo
