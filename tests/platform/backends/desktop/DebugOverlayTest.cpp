#include <gtest/gtest.h>

#include "platform/backends/desktop/DesktopTest.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSettings.h"

namespace orvo {
namespace {

using DebugOverlayTest = test::DesktopTest;

// A trigger box in front of the camera has no renderer: only the overlay, toggled by the tool
// key F5, shows its outline (green for triggers).
TEST_F(DebugOverlayTest, TheToolKeyShowsColliderOutlines) {
    if (IsSkipped()) return;
    RenderSettings::fog = false;
    GameObject& cam = CreateGameObject("Main Camera");
    cam.tag = "MainCamera";
    cam.AddComponent<Camera>().backgroundColor = Color::black();
    GameObject& box = CreateGameObject("Volume");
    box.transform().SetPosition({0, 0, 6});
    BoxCollider& collider = box.AddComponent<BoxCollider>();
    collider.isTrigger = true;
    collider.size = {3, 3, 3};
    auto green = [](Pixel p) { return p.g > 150 && p.r < 80 && p.b < 80; };

    DrawFrame();
    EXPECT_EQ(Count(0, 0, kWidth, kHeight, green), 0) << "hidden by default";
    InputSystem::Get().PressToolKey(4);
    DrawFrame();
    EXPECT_GT(Count(0, 0, kWidth, kHeight, green), 200) << "outline drawn";
    InputSystem::Get().PressToolKey(4);
    DrawFrame();
    EXPECT_EQ(Count(0, 0, kWidth, kHeight, green), 0) << "hidden again";
    RenderSettings::fog = true;
}

}  // namespace
}  // namespace orvo
