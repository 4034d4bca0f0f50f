#pragma once

#include <vector>

struct ImFont;
struct ImFontAtlas;

namespace orvo {

// The fonts every widget label is drawn with: DejaVu Sans at a few sizes, the copy that travels
// with the game first, then the system's. Anything that measures text the way the screen shows
// it loads the same set.
class WidgetFonts {
  public:
    static constexpr const char* kSystemFontPath =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // Adds the set to `atlas`, small to large; without the font file ImGui's built-in font
    // stands in, with a warning.
    static std::vector<ImFont*> Add(ImFontAtlas& atlas);
};

}  // namespace orvo
