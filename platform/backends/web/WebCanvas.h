#pragma once

namespace orvo {

// The page's canvas (#canvas): the drawing size it should have for its size on the page.
class WebCanvas {
  public:
    // The canvas's size on the page in device pixels; false when it has no size yet.
    static bool WantedSize(int& width, int& height);
};

}  // namespace orvo
