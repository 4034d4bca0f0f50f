#include "platform/backends/desktop/DesktopTest.h"

#include <SDL.h>

#include "platform/core/Engine.h"

namespace orvo::test {

void DesktopTest::SetUpTestSuite() {
    // A test window may never get the focus (a shared display, another window in front); the
    // game controller's events must reach it all the same.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    DesktopOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.title = "Orvo tests";
    options.audio = false;
    options.allowOffscreen = true;
    s_backend = DesktopBackend::Create(options, s_error);
}

void DesktopTest::TearDownTestSuite() {
    Engine::Get().Reset();
    s_backend.reset();
}

void DesktopTest::SetUp() {
    EngineTest::SetUp();
    if (!s_backend) GTEST_SKIP() << "no window can be opened here: " << s_error;
    s_backend->SyncScreenSize();
}

void DesktopTest::DrawFrame() {
    s_backend->PumpEvents();
    Engine::Get().Frame(1.0 / 60.0);
    ASSERT_TRUE(s_backend->ReadFrame(frame_, frameWidth_, frameHeight_));
    s_backend->Present();
}

DesktopTest::Pixel DesktopTest::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= frameWidth_ || y >= frameHeight_) return {-1, -1, -1};
    size_t i = (static_cast<size_t>(frameHeight_ - 1 - y) * frameWidth_ + x) * 4;
    return {frame_[i], frame_[i + 1], frame_[i + 2]};
}

}  // namespace orvo::test
