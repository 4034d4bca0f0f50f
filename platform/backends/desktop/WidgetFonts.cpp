#include "platform/backends/desktop/WidgetFonts.h"

#include <imgui.h>

#include <filesystem>
#include <string>

#include "platform/core/DataFolder.h"
#include "platform/core/Debug.h"

namespace orvo {

namespace {

// Latin text, punctuation and the symbol blocks the icon glyphs come from, in every size (small
// icons in lists need them too).
constexpr ImWchar kGlyphs[] = {0x0020, 0x00FF, 0x2010, 0x205E, 0x2190, 0x21FF, 0x25A0,
                               0x25FF, 0x2600, 0x26FF, 0x2700, 0x27BF, 0};
constexpr float kFontSizes[] = {18.0f, 36.0f, 64.0f};

}  // namespace

std::vector<ImFont*> WidgetFonts::Add(ImFontAtlas& atlas) {
    std::vector<ImFont*> fonts;
    std::string fontPath = DataFolder::Find("fonts/DejaVuSans.ttf");
    if (fontPath.empty()) fontPath = kSystemFontPath;
    if (std::filesystem::exists(fontPath)) {
        for (float size : kFontSizes) {
            ImFontConfig config;
            config.OversampleH = 2;
            config.OversampleV = 1;
            if (ImFont* f = atlas.AddFontFromFileTTF(fontPath.c_str(), size, &config, kGlyphs)) {
                fonts.push_back(f);
            }
        }
    }
    if (fonts.empty()) {
        Debug::LogWarning("widgets: font " + fontPath + " not found; using the built-in font");
        fonts.push_back(atlas.AddFontDefault());
    }
    return fonts;
}

}  // namespace orvo
