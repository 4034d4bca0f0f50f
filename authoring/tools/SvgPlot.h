#pragma once

#include <string>
#include <utility>
#include <vector>

namespace orvo {

// A small SVG drawing of charts: panels with axes and ticks, lines, bars, dots and labels, in
// data units mapped onto each panel. Enough for the balance plot, with nothing to install.
class SvgPlot {
  public:
    struct Panel {
        float x, y, width, height;  // in pixels
        float xMin, xMax, yMin, yMax;
    };

    SvgPlot(int width, int height);

    // A framed panel with a title, axis names and about five ticks on each axis.
    void Axes(const Panel& p, const std::string& title, const std::string& xName,
              const std::string& yName);
    void Line(const Panel& p, const std::vector<std::pair<float, float>>& points,
              const std::string& colour);
    void Bar(const Panel& p, float x, float halfWidth, float value, const std::string& colour);
    void Dot(const Panel& p, float x, float y, const std::string& colour);
    // A label at data coordinates (anchor "start", "middle" or "end").
    void Label(const Panel& p, float x, float y, const std::string& text,
               const std::string& anchor = "middle", int size = 12);
    // A label at pixel coordinates.
    void Text(float x, float y, const std::string& text, const std::string& anchor = "start",
              int size = 12, const std::string& colour = "#222");

    std::string str() const;

  private:
    static float PixelX(const Panel& p, float x);
    static float PixelY(const Panel& p, float y);
    static std::string Number(float v);
    static std::string Escaped(const std::string& text);

    int width_;
    int height_;
    std::string body_;
};

}  // namespace orvo
