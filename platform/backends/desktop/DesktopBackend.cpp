/*
 * Opens the SDL window with its GL context, adds the scene, overlay and widget renderers to the
 * engine, and carries out the resolution and frame rate changes that Screen passes to its sink.
 * Create hands out a backend only when Open has succeeded, so the other methods use window_ and
 * input_ without checking them. The destructor instead has to cope with an Open that stopped at
 * any step. Events, frame timing and presenting are separate calls that share the window and the
 * performance counter.
 */
#include "platform/backends/desktop/DesktopBackend.h"

#include <SDL.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/backends/desktop/DebugOverlayRenderer.h"
#include "platform/backends/desktop/GlApi.h"
#include "platform/backends/desktop/SceneRenderer.h"
#include "platform/backends/desktop/SdlAudioDevice.h"
#include "platform/backends/desktop/SdlInput.h"
#include "platform/backends/desktop/WidgetRenderer.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/PlayerPrefs.h"

#ifdef __EMSCRIPTEN__
#include "platform/backends/web/WebCanvas.h"
#endif

namespace orvo {

std::unique_ptr<DesktopBackend> DesktopBackend::Create(const DesktopOptions& options,
                                                       std::string& error) {
    std::unique_ptr<DesktopBackend> backend(new DesktopBackend());
    error = backend->Open(options);
    // The half-opened backend is destroyed on this return and its destructor undoes the steps that
    // were done. The error text is already a copy, so it outlives SDL_Quit.
    if (!error.empty()) return nullptr;
    return backend;
}

namespace {

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// SDL falls back to drivers that show nothing when there is no display.
bool ShowsNothing(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

}  // namespace

std::string DesktopBackend::Open(const DesktopOptions& options) {
#ifdef __EMSCRIPTEN__
    // A page always has its canvas to draw on.
    const bool driverChosen = true;
#else
    const bool driverChosen = IsSet("SDL_VIDEODRIVER");
#endif
    // Stops before SDL starts when nothing points to a display. Naming a driver in SDL_VIDEODRIVER
    // overrides this, even one that shows nothing.
    if (!options.allowOffscreen && !driverChosen && !IsSet("DISPLAY") &&
        !IsSet("WAYLAND_DISPLAY")) {
        return "no display found";
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
        return SDL_GetError();
    }
    // Set before any later return, so the destructor calls SDL_Quit whichever step fails next.
    sdlStarted_ = true;
    // DISPLAY may be set while no server answers; SDL can then start with a driver that shows
    // nothing, which only the driver's name reveals.
    if (!options.allowOffscreen && !driverChosen && ShowsNothing(SDL_GetCurrentVideoDriver())) {
        return "no display found";
    }
#ifdef __EMSCRIPTEN__
    // SDL applies GL attributes when the window and context are created, so they must all be set
    // before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow(options.title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return SDL_GetError();
    // A minimum larger than the starting size is ignored: 1280x720 has no effect on a window
    // opened at 800x600.
    if (options.minimumWidth > 0 && options.minimumHeight > 0 &&
        options.minimumWidth <= options.width && options.minimumHeight <= options.height) {
        SDL_SetWindowMinimumSize(window_, options.minimumWidth, options.minimumHeight);
    }
    glContext_ = SDL_GL_CreateContext(window_);
    if (!glContext_) return std::string("no OpenGL context: ") + SDL_GetError();
    SDL_GL_MakeCurrent(window_, glContext_);

    scene_ = std::make_unique<SceneRenderer>();
    widgets_ = std::make_unique<WidgetRenderer>();
    overlay_ = std::make_unique<DebugOverlayRenderer>();
    // Needs the context made current above. The first failure skips the remaining renderers, and
    // its text is the one returned. The engine gets the renderers only after all three are ready.
    std::string error = scene_->Initialise();
    if (error.empty()) error = overlay_->Initialise();
    if (error.empty()) error = widgets_->Initialise();
    if (!error.empty()) return error;
    input_ = std::make_unique<SdlInput>();
    InputSystem::Get();  // registers the input actions' per-frame reset
    Engine::Get().AddSystem(*scene_);
    Engine::Get().AddSystem(*overlay_);
    Engine::Get().AddSystem(*widgets_);

    SyncScreenSize();
    OfferDisplayModes();
    Screen::SetSink(this);
    // Takes over the values Screen holds already, without waiting for a change to be announced.
    ApplyFrameRate(Screen::targetFrameRate(), Screen::vSyncCount());

    audio_ = std::make_unique<SdlAudioDevice>();
    if (options.audio) {
        // A missing sound device is not an error: Open still succeeds and hasSound answers false.
        std::string why = audio_->Open();
        if (!why.empty())
            Debug::LogWarning("audio: no sound device (" + why + "); playing silently");
    }
    // The clocks start at the very end, so the time spent opening does not count towards the first
    // frame.
    lastFrameCounter_ = SDL_GetPerformanceCounter();
    nextPresentCounter_ = lastFrameCounter_;
    return {};
}

DesktopBackend::~DesktopBackend() {
    // Screen and the engine let go of this object and its renderers before anything they could
    // call is destroyed.
    Screen::SetSink(nullptr);
    if (scene_) Engine::Get().RemoveSystem(*scene_);
    if (widgets_) Engine::Get().RemoveSystem(*widgets_);
    if (overlay_) Engine::Get().RemoveSystem(*overlay_);
    audio_.reset();
    // GL objects go while their context is still current.
    widgets_.reset();
    overlay_.reset();
    scene_.reset();
    input_.reset();
    if (glContext_) SDL_GL_DeleteContext(glContext_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_Quit();
}

InputRouter& DesktopBackend::input() {
    return input_->router();
}

bool DesktopBackend::hasSound() const {
    return audio_ && audio_->isOpen();
}

// Reports the drawable size in pixels, which differs from the window size on high-density
// displays: a 1280x720 window at scale 2 gives 2560x1440.
void DesktopBackend::SyncScreenSize() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    Screen::NotifyResized(w, h);
}

// Goes through the event queue, so a close asked for in code ends the same way as one by the user:
// PumpEvents returns false when it reaches the event.
void DesktopBackend::RequestClose() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

void DesktopBackend::OfferDisplayModes() {
    int display = SDL_GetWindowDisplayIndex(window_);
    // A negative count signals an error; the loop then does not run and an empty list is offered.
    int count = SDL_GetNumDisplayModes(display < 0 ? 0 : display);
    std::vector<Resolution> list;
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(display < 0 ? 0 : display, i, &mode) != 0) continue;
        Resolution r{mode.w, mode.h, mode.refresh_rate};
        // SDL can list the same size and rate once per pixel format, so equal entries are kept
        // once.
        if (std::find(list.begin(), list.end(), r) == list.end()) list.push_back(r);
    }
    std::sort(list.begin(), list.end(), [](const Resolution& a, const Resolution& b) {
        return a.width != b.width ? a.width < b.width : a.height < b.height;
    });
    Screen::SetAvailableResolutions(std::move(list));
}

// Returns false once a quit event was seen, but still drains the rest of the queue. Window events
// are dealt with here; the others go to the input handler.
bool DesktopBackend::PumpEvents() {
    SDL_Event e;
    bool open = true;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) open = false;
        if (e.type == SDL_WINDOWEVENT) {
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    SyncScreenSize();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // Keys released while away would otherwise stay held; and a player who
                    // leaves the window may not come back, so settings reach the disk now.
                    input_->router().ReleaseAll();
                    PlayerPrefs::Flush();
                    break;
                default:
                    break;
            }
            continue;
        }
        input_->Handle(e, window_);
    }
#ifdef __EMSCRIPTEN__
    FollowCanvas();
#endif
    // Applied once after the queue is empty, so the input system gets the combined result of this
    // pump's events.
    input_->router().Apply(InputSystem::Get());
    return open;
}

double DesktopBackend::NextFrameSeconds() {
    uint64_t now = SDL_GetPerformanceCounter();
    double seconds = static_cast<double>(now - lastFrameCounter_) /
                     static_cast<double>(SDL_GetPerformanceFrequency());
    lastFrameCounter_ = now;
    // Two calls within one counter tick would give zero; a sixtieth of a second stands in, so the
    // result is always positive.
    return seconds > 0.0 ? seconds : 1.0 / 60.0;
}

void DesktopBackend::Present() {
    SDL_GL_SwapWindow(window_);
#ifdef __EMSCRIPTEN__
    return;  // the browser shows the frame and paces the next one
#endif
    // With vertical sync the display paces the frames; otherwise the cap does, if there is one.
    if (vSyncCount_ > 0 || targetFrameRate_ <= 0) return;
    uint64_t frequency = SDL_GetPerformanceFrequency();
    uint64_t period = frequency / static_cast<uint64_t>(targetFrameRate_);
    // The deadline moves on from the previous deadline, not from now, so small delays do not add
    // up: a frame that ends 1 ms late gets a wait 1 ms shorter next time.
    nextPresentCounter_ += period;
    uint64_t now = SDL_GetPerformanceCounter();
    if (nextPresentCounter_ < now) {
        nextPresentCounter_ = now;  // running late: do not try to catch up with a burst
        return;
    }
    // SDL_Delay may sleep longer than asked, so it is given 1 ms less and the loop below spins
    // through the rest. With 15.7 ms left, waitMs is 15, the sleep is 14 ms and about 1.7 ms are
    // spun.
    uint64_t waitMs = (nextPresentCounter_ - now) * 1000 / frequency;
    if (waitMs > 1) SDL_Delay(static_cast<Uint32>(waitMs - 1));
    while (SDL_GetPerformanceCounter() < nextPresentCounter_) {
    }
}

void DesktopBackend::ApplyResolution(int width, int height, FullScreenMode mode) {
    // SDL gives a negative index on failure; the first display is used then.
    int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    switch (mode) {
        case FullScreenMode::ExclusiveFullScreen: {
            SDL_DisplayMode wanted{};
            wanted.w = width;
            wanted.h = height;
            SDL_DisplayMode closest;
            // The conditions run in order: the mode must be set on the window before it goes full
            // screen. If one fails, the full-screen window below takes its place.
            if (SDL_GetClosestDisplayMode(display, &wanted, &closest) &&
                SDL_SetWindowDisplayMode(window_, &closest) == 0 &&
                SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) == 0) {
                break;
            }
            Debug::LogWarning("display: no exclusive mode near " + std::to_string(width) + "x" +
                              std::to_string(height) + "; using a full-screen window");
            SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
            break;
        }
        case FullScreenMode::FullScreenWindow:
            SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
            break;
        case FullScreenMode::MaximizedWindow:
        case FullScreenMode::Windowed: {
            SDL_SetWindowFullscreen(window_, 0);
            // A window larger than the desktop would hide its own edges and title bar.
            SDL_Rect usable{0, 0, width, height};
            // The rectangle starts as the requested size, so a failed query cuts nothing. With
            // 1920x1040 usable, a request for 1920x1080 becomes 1920x1040.
            SDL_GetDisplayUsableBounds(display, &usable);
            int w = std::min(width, usable.w);
            int h = std::min(height, usable.h);
            if (w != width || h != height) {
                Debug::Log("display: " + std::to_string(width) + "x" + std::to_string(height) +
                           " does not fit the desktop; window is " + std::to_string(w) + "x" +
                           std::to_string(h));
            }
            SDL_SetWindowSize(window_, w, h);
            SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                                  SDL_WINDOWPOS_CENTERED_DISPLAY(display));
            // Comes after the size is set, so that un-maximising has that size to return to.
            if (mode == FullScreenMode::MaximizedWindow) SDL_MaximizeWindow(window_);
            break;
        }
    }
    // Reads the size back from SDL, since the window may not have got the size that was asked for.
    SyncScreenSize();
}

#ifdef __EMSCRIPTEN__
// Brings the window to the size the page wants. It runs on every pump, so it returns early when
// the size already matches and resizes only on a change.
void DesktopBackend::FollowCanvas() {
    int width = 0, height = 0;
    if (!WebCanvas::WantedSize(width, height)) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (w == width && h == height) return;
    SDL_SetWindowSize(window_, width, height);
    SyncScreenSize();
}
#endif

void DesktopBackend::ApplyFrameRate(int targetFrameRate, int vSyncCount) {
    targetFrameRate_ = targetFrameRate;
    vSyncCount_ = vSyncCount;
    // Failing to turn vertical sync off is ignored. When it is wanted, a refused interval is
    // retried as 1, and if that fails too vSyncCount_ becomes 0, which hands the pacing to the
    // frame cap in Present.
    if (SDL_GL_SetSwapInterval(vSyncCount > 0 ? vSyncCount : 0) != 0 && vSyncCount > 0) {
        // Some drivers refuse intervals above 1 or vertical sync altogether.
        if (SDL_GL_SetSwapInterval(1) != 0) vSyncCount_ = 0;
    }
    // The old deadline belongs to the previous rate, so the schedule restarts from now.
    nextPresentCounter_ = SDL_GetPerformanceCounter();
}

// Reads the back buffer, so it belongs after drawing and before Present: a swap leaves that
// buffer's content undefined. A window without pixels gives false and leaves `rgba` untouched.
bool DesktopBackend::ReadFrame(std::vector<uint8_t>& rgba, int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
    if (width <= 0 || height <= 0) return false;
    rgba.resize(static_cast<size_t>(width) * height * 4);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // GL reads from the bottom row up; images list their rows from the top.
    const size_t stride = static_cast<size_t>(width) * 4;
    // Swaps rows from the outside in; with 5 rows, 0 and 4 then 1 and 3 change places and the
    // middle one stays.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(rgba.begin() + y * stride, rgba.begin() + (y + 1) * stride,
                         rgba.begin() + (height - 1 - y) * stride);
    }
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // the window has no alpha to show
    return glGetError() == GL_NO_ERROR;
}

// False when the frame could not be read or the PNG could not be written; the two cases are not
// told apart.
bool DesktopBackend::SaveScreenshot(const std::string& path) const {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!ReadFrame(rgba, w, h)) return false;
    return stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4) != 0;
}

}  // namespace orvo
