/*
 * Drives the desktop backend's window through closing, resizing and drawing a whole scene. The
 * tests share DesktopTest's backend and its frame helpers, such as DrawFrame to produce a picture
 * and Count to measure it. The resize test puts the usual size back at its end.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "authoring/screens/SampleScene.h"
#include "platform/backends/desktop/DesktopTest.h"
#include "platform/core/Application.h"
#include "platform/core/GameLoop.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"

namespace orvo {
namespace {

// The count is static, so the test can read it without holding the component, and it is set to
// zero first because it outlasts each instance.
class QuitRecorder : public Component {
  public:
    void OnApplicationQuit() override { ++quits; }
    static inline int quits = 0;
};

class WindowTest : public test::DesktopTest {};

TEST_F(WindowTest, ClosingTheWindowEndsTheLoopWithTheApplicationEndMoments) {
    QuitRecorder::quits = 0;
    CreateGameObject("Service").AddComponent<QuitRecorder>();
    backend().RequestClose();
    // The close request is already pending here, so no frame runs, yet the quit moment must still
    // arrive, exactly once.
    int64_t frames = RunGameLoop(backend(), 100);
    EXPECT_EQ(frames, 0);
    EXPECT_TRUE(Application::quitRequested());
    EXPECT_EQ(QuitRecorder::quits, 1);
}

TEST_F(WindowTest, AWindowedResolutionResizesTheWindow) {
    Screen::SetResolution(480, 270, FullScreenMode::Windowed);
    EXPECT_EQ(Screen::width(), 480);
    EXPECT_EQ(Screen::height(), 270);
    DrawFrame();
    EXPECT_EQ(frameWidth_, 480);
    EXPECT_EQ(frameHeight_, 270);
    Screen::SetResolution(kWidth, kHeight, FullScreenMode::Windowed);
    EXPECT_EQ(Screen::width(), kWidth);
}

// The sample scene draws a lit, varied picture. With ORVO_SCREENSHOT set, the frame is also
// written there as a PNG to look at.
TEST_F(WindowTest, TheSampleSceneDrawsSomethingToLookAt) {
    SampleScene::Load();
    for (int i = 0; i < 3; ++i) DrawFrame();
    int lit = Count(0, 0, kWidth, kHeight, [](Pixel p) { return p.r + p.g + p.b > 150; });
    // At 640 x 360 this asks for more than 11520 lit pixels.
    EXPECT_GT(lit, kWidth * kHeight / 20);
    EXPECT_GT(Count(0, 0, kWidth, kHeight, [](Pixel p) { return p.g > 150 && p.r < 100; }), 50);
    if (const char* path = std::getenv("ORVO_SCREENSHOT")) {
        Screen::SetResolution(1280, 720, FullScreenMode::Windowed);
        for (int i = 0; i < 3; ++i) {
            backend().PumpEvents();
            Engine::Get().Frame(1.0 / 60.0);
            // The third frame is saved after it is drawn and before it is presented.
            if (i == 2) {
                EXPECT_TRUE(backend().SaveScreenshot(path));
            }
            backend().Present();
        }
    }
}

}  // namespace
}  // namespace orvo
