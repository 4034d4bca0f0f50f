#include <gtest/gtest.h>

#include "platform/backends/desktop/DesktopTest.h"
#include "platform/backends/desktop/SceneRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"

namespace orvo {
namespace {

// A grey floor seen from 6 units straight above, in the dark: no sun, a dim sky, no fog. One
// unit of floor is 52 pixels high on the screen; its middle is the screen's.
class PointLightDrawingTest : public test::DesktopTest {
  protected:
    void SetUp() override {
        DesktopTest::SetUp();
        if (IsSkipped()) return;
        RenderSettings::fog = false;
        RenderSettings::ambientLight = {0.15f, 0.15f, 0.15f, 1.0f};
        GameObject& cam = CreateGameObject("Main Camera");
        cam.tag = "MainCamera";
        cam.AddComponent<Camera>().backgroundColor = Color::black();
        cam.transform().SetPosition({0, 6, 0});
        cam.transform().SetEulerAngles({90, 0, 0});
        CreateGameObject("Sun").AddComponent<Light>().intensity = 0.0f;
        GameObject& floor = CreateGameObject("Floor");
        floor.AddComponent<MeshRenderer>(PrimitiveMesh::Plane, Color{0.6f, 0.6f, 0.6f, 1.0f});
    }
    void TearDown() override {
        RenderSettings::fog = true;
        RenderSettings::ambientLight = kAmbient;
        DesktopTest::TearDown();
    }
    Light& Torch(Vector3 position, float range, Color color = Color::white()) {
        GameObject& o = CreateGameObject("Torch");
        o.transform().SetPosition(position);
        Light& l = o.AddComponent<Light>(LightType::Point);
        l.range = range;
        l.color = color;
        l.intensity = 1.5f;
        return l;
    }
    // The pixel showing what lies `units` to the right of the middle of the floor, at `height`
    // above it (nearer the camera, so further out on the screen).
    Pixel FloorAt(float units, float height = 0.0f) const {
        return At(kWidth / 2 + static_cast<int>(units * 52.0f * 6.0f / (6.0f - height)),
                  kHeight / 2);
    }
    static inline const Color kAmbient = RenderSettings::ambientLight;
};

TEST_F(PointLightDrawingTest, APointLightBrightensTheFloorUnderItUpToItsRange) {
    DrawFrame();
    Pixel dark = FloorAt(0);
    ASSERT_GT(dark.r, 5);
    Light& torch = Torch({0, 1, 0}, 3.0f);
    DrawFrame();
    EXPECT_GT(FloorAt(0).r, dark.r + 80);
    EXPECT_GT(FloorAt(1.5f).r, dark.r + 20);  // dimmer away from it
    EXPECT_LT(FloorAt(1.5f).r, FloorAt(0).r);
    EXPECT_NEAR(FloorAt(4.5f).r, dark.r, 2);  // out of its reach
    torch.enabled = false;
    DrawFrame();
    EXPECT_NEAR(FloorAt(0).r, dark.r, 2);
    torch.enabled = true;
    torch.gameObject().SetActive(false);
    DrawFrame();
    EXPECT_NEAR(FloorAt(0).r, dark.r, 2);
}

TEST_F(PointLightDrawingTest, ALightsColourTintsWhatItLights) {
    Torch({0, 1, 0}, 3.0f, {1.0f, 0.3f, 0.1f, 1.0f});
    DrawFrame();
    Pixel p = FloorAt(0);
    EXPECT_GT(p.r, p.g + 60);
    EXPECT_GT(p.g, p.b);
}

// Small objects near a torch are lit by it too: a crate per vertex, a pebble much smaller than
// the light's reach once as a whole. Their tops, turned away from a light below them, are not.
TEST_F(PointLightDrawingTest, SmallObjectsNearALightAreLitByIt) {
    struct Case {
        const char* name;
        PrimitiveMesh mesh;
        float size;
        float x;
        float top;  // height of the top above the floor
    };
    for (Case c : {Case{"crate", PrimitiveMesh::Cube, 0.6f, -2.0f, 0.8f},
                   Case{"pebble", PrimitiveMesh::Sphere, 0.4f, 2.0f, 0.7f}}) {
        SCOPED_TRACE(c.name);
        GameObject& o = CreateGameObject(c.name);
        o.transform().SetPosition({c.x, 0.5f, 0});
        o.transform().SetLocalScale(c.size);
        o.AddComponent<MeshRenderer>(c.mesh, Color{0.6f, 0.6f, 0.6f, 1.0f});
        DrawFrame();
        Pixel unlit = FloorAt(c.x, c.top);
        Light& torch = Torch({c.x, 2.5f, 0}, 3.0f);
        DrawFrame();
        EXPECT_GT(FloorAt(c.x, c.top).r, unlit.r + 40);
        torch.transform().SetPosition({c.x, -0.5f, 0});  // under the floor, below the object
        DrawFrame();
        EXPECT_NEAR(FloorAt(c.x, c.top).r, unlit.r, 2);
        torch.enabled = false;
    }
}

TEST_F(PointLightDrawingTest, AtMostEightPointLightsLightAFrame) {
    for (int i = 0; i < 11; ++i) Torch({static_cast<float>(i) - 5.0f, 1, 0}, 2.0f);
    DrawFrame();
    EXPECT_EQ(backend().sceneRenderer().statsLastFrame().pointLights, 8);
    EXPECT_GT(FloorAt(0).r, FloorAt(5.5f).r + 40);  // the middle ones, nearest the focus
}

}  // namespace
}  // namespace orvo
