#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Backend.h"
#include "platform/core/Screen.h"

struct SDL_Window;

namespace orvo {

class InputRouter;
class SceneRenderer;
class DebugOverlayRenderer;
class SdlAudioDevice;
class SdlInput;
class WidgetRenderer;

struct DesktopOptions {
    int width = 1280;
    int height = 720;
    const char* title = "Orvo";
    // Tests and benchmarks run without a sound device.
    bool audio = true;
    // Without a display SDL can still draw into an invisible off-screen surface. A player must
    // not get an invisible game, so only tests and benchmarks accept that.
    bool allowOffscreen = false;
    // The smallest the player may shrink the window to: below it the menus' text gets too small
    // to read. Tests open smaller windows of their own.
    int minimumWidth = 960;
    int minimumHeight = 540;
};

// The desktop: an SDL2 window with an OpenGL 3.3 core context (in a browser: the page's canvas
// with WebGL 2), the scene and widget renderers as engine systems, keyboard, mouse and
// hot-plugged controllers, and SDL2 audio. It is the Screen's display sink, so resolution,
// full-screen mode, frame-rate cap and vertical sync changes reach the window. Closing the
// window ends the loop the way quitting does.
class DesktopBackend : public Backend, public DisplaySink {
  public:
    // None, with the reason in `error`, when no window can be opened (no display).
    static std::unique_ptr<DesktopBackend> Create(const DesktopOptions& options,
                                                  std::string& error);
    ~DesktopBackend() override;
    DesktopBackend(const DesktopBackend&) = delete;
    DesktopBackend& operator=(const DesktopBackend&) = delete;

    bool PumpEvents() override;
    double NextFrameSeconds() override;
    void Present() override;

    void ApplyResolution(int width, int height, FullScreenMode mode) override;
    void ApplyFrameRate(int targetFrameRate, int vSyncCount) override;

    // The drawn frame before it is shown (call between the frame and Present): RGBA rows from
    // the top. False when nothing can be read.
    bool ReadFrame(std::vector<uint8_t>& rgba, int& width, int& height) const;
    // Writes the drawn frame as a PNG file.
    bool SaveScreenshot(const std::string& path) const;

    // Reads the window's drawable size into the Screen (after a test reset the Screen size).
    void SyncScreenSize();
    // Asks the window to close as its close button does: the next PumpEvents ends the loop.
    void RequestClose();

    InputRouter& input();
    SceneRenderer& sceneRenderer() { return *scene_; }
    bool hasSound() const;

  private:
    DesktopBackend() = default;
    std::string Open(const DesktopOptions& options);
    void OfferDisplayModes();
#ifdef __EMSCRIPTEN__
    // The canvas follows the browser window: its drawing size follows its size on the page.
    void FollowCanvas();
#endif

    SDL_Window* window_ = nullptr;
    void* glContext_ = nullptr;
    std::unique_ptr<SdlInput> input_;
    std::unique_ptr<SdlAudioDevice> audio_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<DebugOverlayRenderer> overlay_;
    std::unique_ptr<WidgetRenderer> widgets_;
    uint64_t lastFrameCounter_ = 0;
    uint64_t nextPresentCounter_ = 0;
    int targetFrameRate_ = -1;
    int vSyncCount_ = 1;
    bool sdlStarted_ = false;
};

}  // namespace orvo
