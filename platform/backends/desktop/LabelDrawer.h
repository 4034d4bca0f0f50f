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
    // What a label's text takes up when drawn: the widest line and the height of all lines.
    struct Extent {
        float width = 0.0f;
        float height = 0.0f;
        int lines = 0;
    };
    LabelDrawer();
    // `fonts` are the atlas fonts from small to large; the smallest one at least as big as the
    // wanted pixel size is scaled, so text stays crisp.
    void SetFonts(std::vector<ImFont*> fonts) { fonts_ = std::move(fonts); }
    // `opacity` multiplies every colour's alpha; `outline` draws a dark rim behind the glyphs.
    void Draw(ImDrawList& list, const Text& label, const Box& box, float pixelSize, float opacity,
              bool outline);
    // The space the label's text takes when drawn at `pixelSize` in a box `boxWidth` wide (the
    // same line breaks as Draw).
    Extent Measure(const Text& label, float boxWidth, float pixelSize);
    static float LineHeight(float pixelSize) { return pixelSize * kLineSpacing; }
    // A short text centred in a box (icon glyphs of sprites).
    void DrawCentred(ImDrawList& list, const char* text, const Box& box, float pixelSize,
                     unsigned int color);

  private:
    static constexpr float kLineSpacing = 1.15f;
    struct Line {
        size_t begin;
        size_t end;
        float width;
    };
    ImFont* FontFor(float pixelSize) const;
    // Parses the markup and breaks the lines into `lines_`; returns the font they are set in.
    ImFont& Layout(const Text& label, float boxWidth, float pixelSize);
    void BreakLines(ImFont& font, float pixelSize, float wrapWidth);
    void DrawRuns(ImDrawList& list, ImFont& font, float pixelSize, float x, float y,
                  const Line& line, float opacity, bool shadow);

    std::vector<ImFont*> fonts_;
    std::string plain_;
    std::vector<TextRun> runs_;
    std::vector<Line> lines_;
};

}  // namespace orvo
