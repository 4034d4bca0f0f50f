#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/math/Color.h"

namespace orvo {

enum class TextAlignment { Left, Center, Right };

// A text label. The text may carry colour markup: <color=white>...</color>, with a colour name or
// #rrggbb. Outside a canvas it floats in the world at its object's position.
class Text : public Component {
public:
    explicit Text(std::string t = {}) : text(std::move(t)) {}
    std::string text;
    Color color = Color::white();
    float fontSize = 36.0f;
    TextAlignment alignment = TextAlignment::Center;

    void SetText(std::string_view t) { text.assign(t); }
};

}  // namespace orvo
