/*
 * Converts the canvas's size on the page from CSS pixels to device pixels, rounding each side to
 * nearest: 300.5 at a ratio of 2 gives 601.
 */
#include "platform/backends/web/WebCanvas.h"

#include <emscripten/html5.h>

#include <cmath>

namespace orvo {

bool WebCanvas::WantedSize(int& width, int& height) {
    double cssWidth = 0.0, cssHeight = 0.0;
    if (emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight) !=
        EMSCRIPTEN_RESULT_SUCCESS)
        return false;
    double ratio = emscripten_get_device_pixel_ratio();
    width = static_cast<int>(std::lround(cssWidth * ratio));
    height = static_cast<int>(std::lround(cssHeight * ratio));
    return width > 0 && height > 0;
}

}  // namespace orvo
