/*
 * Turns a marked-up label into positioned text in an ImGui draw list. Layout picks a font, splits
 * the markup into plain text and colour runs, and breaks that text into lines; Measure sums the
 * lines up, while Draw aligns them and paints them run by run. Runs and lines are both byte
 * offsets into the same plain text, and each layout overwrites all three buffers, so results hold
 * only until the next label is measured or drawn.
 */
#include "platform/backends/desktop/LabelDrawer.h"

#include <imgui.h>

#include "platform/backends/desktop/ImGuiColor.h"

#include <algorithm>
#include <cfloat>
#include <cstring>

namespace orvo {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

LabelDrawer::LabelDrawer() {
    plain_.reserve(256);
    runs_.reserve(16);
    lines_.reserve(16);
}

// The 5% tolerance lets a slightly smaller font be stretched instead of shrinking a much larger
// one: with fonts of 16 and 32, a wanted 16.5 needs at least 15.675 and gets the 16. Sizes beyond
// the largest font scale that one up.
ImFont* LabelDrawer::FontFor(float pixelSize) const {
    for (ImFont* f : fonts_) {
        if (f->FontSize >= pixelSize * 0.95f) return f;
    }
    return fonts_.empty() ? ImGui::GetFont() : fonts_.back();
}

// Hard breaks are found first, then each stretch between them is wrapped. The inner loop runs at
// least once, so an empty stretch still yields a line: "a\n\nb" gives three lines and "a\n" gives
// two.
void LabelDrawer::BreakLines(ImFont& font, float pixelSize, float wrapWidth) {
    lines_.clear();
    const char* text = plain_.data();
    const size_t length = plain_.size();
    const float scale = pixelSize / font.FontSize;
    size_t pos = 0;
    while (true) {
        size_t hardEnd = plain_.find('\n', pos);
        if (hardEnd == std::string::npos) hardEnd = length;
        const char* s = text + pos;
        const char* e = text + hardEnd;
        do {
            const char* cut = e;
            // FLT_MAX stands for no wrapping, which leaves the whole stretch as one line.
            if (wrapWidth < FLT_MAX) {
                cut = std::min(font.CalcWordWrapPositionA(scale, s, e, wrapWidth), e);
                // At least one character per line, so that a glyph wider than the box shows.
                if (cut <= s && s < e) cut = s + 1;
            }
            // Trailing blanks are left out of the line and its width, otherwise centred and
            // right-aligned text would sit too far left.
            const char* visibleEnd = cut;
            while (visibleEnd > s && IsBlank(visibleEnd[-1])) --visibleEnd;
            float width = font.CalcTextSizeA(pixelSize, FLT_MAX, 0.0f, s, visibleEnd).x;
            lines_.push_back(
                {static_cast<size_t>(s - text), static_cast<size_t>(visibleEnd - text), width});
            s = cut;
            while (s < e && IsBlank(*s)) ++s;  // a wrapped line starts at its word
        } while (s < e);
        if (hardEnd == length) break;
        pos = hardEnd + 1;
    }
}

void LabelDrawer::DrawRuns(ImDrawList& list, ImFont& font, float pixelSize, float x, float y,
                           const Line& line, float opacity, bool shadow) {
    const char* text = plain_.data();
    for (const TextRun& run : runs_) {
        // Clips the run to the line: a run over 3 to 10 on a line over 5 to 8 draws 5 to 8, and
        // one that misses the line is skipped without moving x.
        size_t a = std::max(run.begin, line.begin);
        size_t b = std::min(run.end, line.end);
        if (a >= b) continue;
        ImU32 color = shadow ? IM_COL32(0, 0, 0, static_cast<int>(200 * opacity * run.color.a))
                             : ToImGuiColor(run.color, opacity);
        if (shadow) {
            // The rim is four dark copies shifted sideways, up and down by 6% of the text size,
            // but at least one pixel: 3 pixels at size 50.
            const float d = std::max(1.0f, pixelSize * 0.06f);
            const ImVec2 offsets[4] = {{-d, 0}, {d, 0}, {0, -d}, {0, d}};
            for (const ImVec2& o : offsets) {
                list.AddText(&font, pixelSize, ImVec2(x + o.x, y + o.y), color, text + a, text + b);
            }
        } else {
            list.AddText(&font, pixelSize, ImVec2(x, y), color, text + a, text + b);
        }
        x += font.CalcTextSizeA(pixelSize, FLT_MAX, 0.0f, text + a, text + b).x;
    }
}

ImFont& LabelDrawer::Layout(const Text& label, float boxWidth, float pixelSize) {
    ImFont* font = FontFor(pixelSize);
    ColorMarkup::Parse(label.text, label.color, plain_, runs_);
    // A box without a positive width cannot be wrapped to, so its text stays on its hard-broken
    // lines.
    BreakLines(*font, pixelSize, label.wrap && boxWidth > 0.0f ? boxWidth : FLT_MAX);
    return *font;
}

LabelDrawer::Extent LabelDrawer::Measure(const Text& label, float boxWidth, float pixelSize) {
    Extent extent;
    if (pixelSize < 1.0f || label.text.empty()) return extent;
    Layout(label, boxWidth, pixelSize);
    for (const Line& line : lines_) extent.width = std::max(extent.width, line.width);
    extent.lines = static_cast<int>(lines_.size());
    extent.height = LineHeight(pixelSize) * static_cast<float>(extent.lines);
    return extent;
}

void LabelDrawer::Draw(ImDrawList& list, const Text& label, const Box& box, float pixelSize,
                       float opacity, bool outline) {
    if (pixelSize < 1.0f || label.text.empty()) return;
    ImFont* font = &Layout(label, box.width, pixelSize);
    float lineHeight = LineHeight(pixelSize);
    float total = lineHeight * static_cast<float>(lines_.size());
    float y = box.top;
    // Two lines at size 20 are 46 high, so in a box 100 high they start 27 down. Text taller than
    // the box gets a negative offset and sticks out equally at both ends.
    if (label.verticalAlignment == VerticalAlignment::Middle) y += (box.height - total) * 0.5f;
    if (label.verticalAlignment == VerticalAlignment::Bottom) y += box.height - total;
    // The glyphs sit a little below the top of their line box.
    y += (lineHeight - pixelSize) * 0.5f;
    // Pass 0 paints the rims of all lines before pass 1 paints any glyphs, so no rim can darken a
    // neighbouring line or run.
    for (int pass = outline ? 0 : 1; pass < 2; ++pass) {
        float lineY = y;
        for (const Line& line : lines_) {
            float x = box.left;
            if (label.alignment == TextAlignment::Center) x += (box.width - line.width) * 0.5f;
            if (label.alignment == TextAlignment::Right) x += box.width - line.width;
            DrawRuns(list, *font, pixelSize, x, lineY, line, opacity, pass == 0);
            lineY += lineHeight;
        }
    }
}

void LabelDrawer::DrawCentred(ImDrawList& list, const char* text, const Box& box, float pixelSize,
                              unsigned int color) {
    ImFont* font = FontFor(pixelSize);
    ImVec2 size = font->CalcTextSizeA(pixelSize, FLT_MAX, 0.0f, text);
    list.AddText(
        font, pixelSize,
        ImVec2(box.left + (box.width - size.x) * 0.5f, box.top + (box.height - size.y) * 0.5f),
        color, text);
}

}  // namespace orvo
