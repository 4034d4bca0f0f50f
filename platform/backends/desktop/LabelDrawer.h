#pragma once

#include <string>
#include <vector>

#include "platform/ui/ColorMarkup.h"
#include "platform/ui/Text.h"

struct ImDrawList;
struct ImFont;

namespace orvo {

// Lays out and draws one label into an ImGui draw list: colour markup, line breaks, wrapping at
// the box width, horizontal and vertical alignment. Positions are ImGui pixels (y down). The
// buffers are reused from label to label, so drawing allocates nothing once warm.
class LabelDrawer {
  public:
    struct Box {
        float left, top, width, height;
    };
    LabelDrawer();
    // `fonts` are the atlas fonts from small to large; the smallest one at least as big as the
    // wanted pixel size is scaled, so text stays crisp.
    void SetFonts(std::vector<ImFont*> fonts) { fonts_ = std::move(fonts); }
    // `opacity` multiplies every colour's alpha; `outline` draws a dark rim behind the glyphs.
    void Draw(ImDrawList& list, const Text& label, const Box& box, float pixelSize, float opacity,
              bool outline);
    // A short text centred in a box (icon glyphs of sprites).
    void DrawCentred(ImDrawList& list, const char* text, const Box& box, float pixelSize,
                     unsigned int color);

  private:
    struct Line {
        size_t begin;
        size_t end;
        float width;
    };
    ImFont* FontFor(float pixelSize) const;
    void BreakLines(ImFont& font, float pixelSize, float wrapWidth);
    void DrawRuns(ImDrawList& list, ImFont& font, float pixelSize, float x, float y,
                  const Line& line, float opacity, bool shadow);

    std::vector<ImFont*> fonts_;
    std::string plain_;
    std::vector<TextRun> runs_;
    std::vector<Line> lines_;
};

}  // namespace orvo
