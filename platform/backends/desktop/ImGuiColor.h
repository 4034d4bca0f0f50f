#pragma once

#include <imgui.h>

#include <algorithm>

#include "platform/math/Color.h"

namespace orvo {

// A colour as ImGui's packed 8-bit RGBA, channels clamped (state tints may brighten past 1).
inline ImU32 ToImGuiColor(const Color& c, float opacity = 1.0f) {
    auto channel = [](float v) {
        return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    return IM_COL32(channel(c.r), channel(c.g), channel(c.b), channel(c.a * opacity));
}

}  // namespace orvo
