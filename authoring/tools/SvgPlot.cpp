/*
 * Builds a chart as SVG text. Each drawing method converts data values to pixels through the given
 * Panel and appends elements to body_, which str() wraps in the document. SVG paints in document
 * order, so Axes, with its filled background and grid lines, has to come before the data of the
 * same panel. Panels are not remembered: pass the same one to each call that shares a chart.
 */
#include "authoring/tools/SvgPlot.h"

#include <cmath>
#include <cstdio>

namespace orvo {

namespace {

// A round step giving about `count` ticks over `span`.
float TickStep(float span, int count) {
    // An empty or reversed range has no usable logarithm, so any positive step will do.
    if (span <= 0.0f) return 1.0f;
    // The raw step is rounded up to 1, 2, 5 or 10 times a power of ten. A span of 100 with count 6
    // gives 16.7, magnitude 10, and so a step of 20.
    float raw = span / static_cast<float>(count);
    float magnitude = std::pow(10.0f, std::floor(std::log10(raw)));
    for (float m : {1.0f, 2.0f, 5.0f, 10.0f}) {
        if (raw <= m * magnitude) return m * magnitude;
    }
    return 10.0f * magnitude;
}

// Adding steps in floats can leave a tiny remainder where zero is meant; it is printed as 0.
std::string TickText(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g",
                  static_cast<double>(std::fabs(v) < 1e-6f ? 0.0f : v));
    return buffer;
}

}  // namespace

SvgPlot::SvgPlot(int width, int height) : width_(width), height_(height) {}

// Not clamped: a value outside the range lands outside the frame. With xMin 0, xMax 10, a panel at
// 60 and 400 wide, 2.5 maps to 160. An empty range maps to the left edge.
float SvgPlot::PixelX(const Panel& p, float x) {
    float span = p.xMax - p.xMin;
    return p.x + (span > 0.0f ? (x - p.xMin) / span : 0.0f) * p.width;
}

// SVG's y grows downwards, so the share is subtracted from the bottom edge and yMin lies at the
// bottom.
float SvgPlot::PixelY(const Panel& p, float y) {
    float span = p.yMax - p.yMin;
    return p.y + p.height - (span > 0.0f ? (y - p.yMin) / span : 0.0f) * p.height;
}

std::string SvgPlot::Number(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(v));
    return buffer;
}

// Works on one input character at a time, so the & of an entity just added is not escaped again.
std::string SvgPlot::Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Text is placed outside the frame, so the caller must leave room: about 44 pixels and more on the
// left, 34 below, and space for the title above.
void SvgPlot::Axes(const Panel& p, const std::string& title, const std::string& xName,
                   const std::string& yName) {
    body_ += "<rect x=\"" + Number(p.x) + "\" y=\"" + Number(p.y) + "\" width=\"" +
             Number(p.width) + "\" height=\"" + Number(p.height) +
             "\" fill=\"#fafafa\" stroke=\"#888\"/>\n";
    Text(p.x, p.y - 10, title, "start", 15, "#111");
    Text(p.x + p.width / 2, p.y + p.height + 34, xName, "middle");
    body_ += "<text transform=\"translate(" + Number(p.x - 44) + "," + Number(p.y + p.height / 2) +
             ") rotate(-90)\" text-anchor=\"middle\" font-family=\"sans-serif\" "
             "font-size=\"12\" fill=\"#222\">" +
             Escaped(yName) + "</text>\n";
    float xs = TickStep(p.xMax - p.xMin, 6);
    // Starts at the first multiple of the step inside the range: xMin 3 with step 5 starts at 5.
    // The extra thousandth of a step keeps the last tick when rounding puts it just past xMax.
    for (float t = std::ceil(p.xMin / xs) * xs; t <= p.xMax + xs * 1e-3f; t += xs) {
        float px = PixelX(p, t);
        body_ += "<line x1=\"" + Number(px) + "\" y1=\"" + Number(p.y + p.height) + "\" x2=\"" +
                 Number(px) + "\" y2=\"" + Number(p.y + p.height + 5) + "\" stroke=\"#888\"/>\n";
        Text(px, p.y + p.height + 18, TickText(t), "middle", 11);
    }
    float ys = TickStep(p.yMax - p.yMin, 5);
    for (float t = std::ceil(p.yMin / ys) * ys; t <= p.yMax + ys * 1e-3f; t += ys) {
        float py = PixelY(p, t);
        body_ += "<line x1=\"" + Number(p.x) + "\" y1=\"" + Number(py) + "\" x2=\"" +
                 Number(p.x + p.width) + "\" y2=\"" + Number(py) + "\" stroke=\"#e2e2e2\"/>\n";
        // A text's y is its baseline, so 4 pixels down roughly centres the label on its grid line.
        Text(p.x - 6, py + 4, TickText(t), "end", 11);
    }
}

void SvgPlot::Line(const Panel& p, const std::vector<std::pair<float, float>>& points,
                   const std::string& colour) {
    // Points are joined in the order given, so the caller sorts them if needed.
    if (points.empty()) return;
    body_ += "<polyline fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"2\" points=\"";
    for (const auto& [x, y] : points)
        body_ += Number(PixelX(p, x)) + "," + Number(PixelY(p, y)) + " ";
    body_ += "\"/>\n";
}

// The bar stands on yMin, not on zero, and `value` must not be below yMin, or the height turns
// negative. x 3 with halfWidth 0.4 covers 2.6 to 3.4.
void SvgPlot::Bar(const Panel& p, float x, float halfWidth, float value,
                  const std::string& colour) {
    float left = PixelX(p, x - halfWidth);
    float right = PixelX(p, x + halfWidth);
    float top = PixelY(p, value);
    float bottom = PixelY(p, p.yMin);
    body_ += "<rect x=\"" + Number(left) + "\" y=\"" + Number(top) + "\" width=\"" +
             Number(right - left) + "\" height=\"" + Number(bottom - top) + "\" fill=\"" + colour +
             "\" fill-opacity=\"0.55\"/>\n";
}

void SvgPlot::Dot(const Panel& p, float x, float y, const std::string& colour) {
    body_ += "<circle cx=\"" + Number(PixelX(p, x)) + "\" cy=\"" + Number(PixelY(p, y)) +
             "\" r=\"2.5\" fill=\"" + colour + "\"/>\n";
}

void SvgPlot::Label(const Panel& p, float x, float y, const std::string& text,
                    const std::string& anchor, int size) {
    Text(PixelX(p, x), PixelY(p, y), text, anchor, size);
}

void SvgPlot::Text(float x, float y, const std::string& text, const std::string& anchor, int size,
                   const std::string& colour) {
    body_ += "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" text-anchor=\"" + anchor +
             "\" font-family=\"sans-serif\" font-size=\"" + std::to_string(size) + "\" fill=\"" +
             colour + "\">" + Escaped(text) + "</text>\n";
}

// Leaves body_ untouched, so drawing can go on and str() be called again.
std::string SvgPlot::str() const {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width_) +
           "\" height=\"" + std::to_string(height_) + "\" viewBox=\"0 0 " + std::to_string(width_) +
           " " + std::to_string(height_) + "\">\n" +
           "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n" + body_ + "</svg>\n";
}

}  // namespace orvo
