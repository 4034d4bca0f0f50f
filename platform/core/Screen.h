#pragma once

#include <vector>

namespace orvo {

enum class FullScreenMode {
    ExclusiveFullScreen = 0,
    FullScreenWindow = 1,
    MaximizedWindow = 2,
    Windowed = 3
};

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
    bool operator==(const Resolution&) const = default;
};

// Receives display changes; the desktop backend applies them to its window. Headless runs have
// no sink and only record the values.
class DisplaySink {
  public:
    virtual ~DisplaySink() = default;
    virtual void ApplyResolution(int width, int height, FullScreenMode mode) = 0;
    virtual void ApplyFrameRate(int targetFrameRate, int vSyncCount) = 0;
};

// Resolution with full-screen mode, target frame rate and vertical sync count.
class Screen {
  public:
    static int width() { return width_; }
    static int height() { return height_; }
    static FullScreenMode fullScreenMode() { return mode_; }
    static void SetResolution(int width, int height, FullScreenMode mode);
    // The size of the drawable area changed (window resized by the user).
    static void NotifyResized(int width, int height);
    static const std::vector<Resolution>& resolutions();
    static void SetAvailableResolutions(std::vector<Resolution> list);

    // -1 means no cap.
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps);
    static int vSyncCount() { return vSyncCount_; }
    static void SetVSyncCount(int count);

    static void SetSink(DisplaySink* sink) { sink_ = sink; }
    static void Reset();

  private:
    static inline int width_ = 1280;
    static inline int height_ = 720;
    static inline FullScreenMode mode_ = FullScreenMode::Windowed;
    static inline int targetFrameRate_ = -1;
    static inline int vSyncCount_ = 1;
    static inline DisplaySink* sink_ = nullptr;
};

}  // namespace orvo
