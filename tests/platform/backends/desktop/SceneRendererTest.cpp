#include <gtest/gtest.h>

#include "platform/backends/desktop/DesktopTest.h"
#include "platform/backends/desktop/SceneRenderer.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"

namespace orvo {
namespace {

// A camera at the origin looking along +z, lit from behind it, no fog, a black background.
class SceneRendererTest : public test::DesktopTest {
  protected:
    void SetUp() override {
        DesktopTest::SetUp();
        if (IsSkipped()) return;
        RenderSettings::fog = false;
        GameObject& cam = CreateGameObject("Main Camera");
        cam.tag = "MainCamera";
        camera = &cam.AddComponent<Camera>();
        camera->backgroundColor = Color::black();
        GameObject& sun = CreateGameObject("Sun");
        sun.AddComponent<Light>();  // shining along +z, onto the faces the camera sees
    }
    void TearDown() override {
        RenderSettings::fog = true;
        RenderSettings::fogColor = kFogColor;
        RenderSettings::fogStartDistance = kFogStart;
        RenderSettings::fogEndDistance = kFogEnd;
        DesktopTest::TearDown();
    }
    const RenderStats& Drawn() const { return backend().sceneRenderer().statsLastFrame(); }
    static inline const Color kFogColor = RenderSettings::fogColor;
    static inline const float kFogStart = RenderSettings::fogStartDistance;
    static inline const float kFogEnd = RenderSettings::fogEndDistance;
    MeshRenderer& Put(PrimitiveMesh mesh, Color color, Vector3 position, Vector3 euler = {}) {
        GameObject& o = CreateGameObject("Shape");
        o.transform().SetPosition(position);
        o.transform().SetEulerAngles(euler);
        return o.AddComponent<MeshRenderer>(mesh, color);
    }
    Pixel Centre() const { return At(kWidth / 2, kHeight / 2); }
    Camera* camera = nullptr;
};

TEST_F(SceneRendererTest, AnObjectWhereTheCameraLooksIsDrawnInItsColour) {
    Put(PrimitiveMesh::Cube, Color::red(), {0, 0, 5});
    DrawFrame();
    Pixel c = Centre();
    EXPECT_GT(c.r, 150);
    EXPECT_LT(c.g, 60);
    EXPECT_LT(c.b, 60);
    Pixel corner = At(5, 5);
    EXPECT_LT(corner.r + corner.g + corner.b, 10);  // the background
}

// The world is left-handed: +x is to the right of a camera looking along +z, and a camera
// turned by a yaw of 90 degrees looks along +x.
TEST_F(SceneRendererTest, TheWorldsHandednessReachesTheScreen) {
    Put(PrimitiveMesh::Cube, Color::green(), {2, 0, 5});
    DrawFrame();
    EXPECT_GT(Count(kWidth / 2, 0, kWidth, kHeight, [](Pixel p) { return p.g > 100; }), 500);
    EXPECT_EQ(Count(0, 0, kWidth / 2, kHeight, [](Pixel p) { return p.g > 100; }), 0);

    camera->transform().SetEulerAngles({0, 90, 0});
    Put(PrimitiveMesh::Sphere, Color::blue(), {5, 0, 0});
    DrawFrame();
    // Lit from the side by the light along +z: ambient and a little diffuse only.
    EXPECT_GT(Centre().b, 60);
    EXPECT_LT(Centre().r, 30);
    // A camera pitched down by 90 degrees looks at the floor below it.
    camera->transform().SetEulerAngles({90, 0, 0});
    Put(PrimitiveMesh::Cube, Color::yellow(), {0, -5, 0});
    DrawFrame();
    EXPECT_GT(Centre().r, 60);
    EXPECT_GT(Centre().g, 60);
    EXPECT_LT(Centre().b, 30);
}

// The mouse aim casts a ray through a screen point; it must pass through what is drawn there.
TEST_F(SceneRendererTest, TheRayThroughADrawnObjectsPixelsHitsTheObject) {
    camera->transform().SetPosition({0.0f, 8.0f, 6.0f});
    camera->transform().SetEulerAngles({50.0f, 180.0f, 0.0f});  // the game's kind of camera
    Vector3 target{2.0f, 0.5f, -1.0f};
    Put(PrimitiveMesh::Sphere, Color::red(), target);
    DrawFrame();
    double sx = 0.0, sy = 0.0;
    int n = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            Pixel p = At(x, y);
            if (p.r > 60 && p.g < 40 && p.b < 40) {
                sx += x + 0.5;
                sy += y + 0.5;
                ++n;
            }
        }
    }
    ASSERT_GT(n, 50);
    Ray ray = camera->ScreenPointToRay({static_cast<float>(sx / n), static_cast<float>(sy / n)});
    Vector3 toTarget = target - ray.origin;
    Vector3 closest = ray.origin + ray.direction * Vector3::Dot(toTarget, ray.direction);
    EXPECT_LT(Vector3::Distance(closest, target), 0.1f);
    // With a yaw of 180 degrees the world's +x is on the left of the screen.
    EXPECT_LT(sx / n, kWidth / 2.0);
}

TEST_F(SceneRendererTest, AQuadShowsOnlyItsFrontFace) {
    MeshRenderer& quad = Put(PrimitiveMesh::Quad, Color::white(), {0, 0, 3});
    DrawFrame();
    EXPECT_GT(Centre().r, 100);  // faces -z, toward the camera
    quad.transform().SetEulerAngles({0, 180, 0});
    DrawFrame();
    EXPECT_LT(Centre().r, 10);  // turned away: culled
}

TEST_F(SceneRendererTest, TransparentObjectsBlendOverWhatIsBehindThem) {
    Put(PrimitiveMesh::Cube, Color::red(), {0, 0, 6}, {0, 0, 0});
    Put(PrimitiveMesh::Quad, Color{0, 0, 1, 0.5f}, {0, 0, 3});
    DrawFrame();
    Pixel c = Centre();
    EXPECT_GT(c.r, 50);   // the red cube shows through
    EXPECT_GT(c.b, 80);   // under the blue glass
    EXPECT_LT(c.r, 200);  // dimmed by it

    // Glass hidden behind an opaque object does not tint it.
    Put(PrimitiveMesh::Quad, Color{0, 1, 0, 0.5f}, {0, 0, 8});
    DrawFrame();
    EXPECT_NEAR(Centre().g, c.g, 3);
}

TEST_F(SceneRendererTest, InvisibleRenderersAreNotDrawn) {
    MeshRenderer& r = Put(PrimitiveMesh::Cube, Color::red(), {0, 0, 5});
    r.enabled = false;
    DrawFrame();
    EXPECT_LT(Centre().r, 10);
    r.enabled = true;
    r.material().color.a = 0.0f;
    DrawFrame();
    EXPECT_LT(Centre().r, 10);
    r.material().color.a = 1.0f;
    r.gameObject().SetActive(false);
    DrawFrame();
    EXPECT_LT(Centre().r, 10);
}

TEST_F(SceneRendererTest, ManyObjectsOfOneMeshDrawInOneCall) {
    for (int i = 0; i < 300; ++i) {
        Put(PrimitiveMesh::Cube, Color::white(),
            {static_cast<float>(i % 20) - 10.0f, static_cast<float>(i / 20) - 7.0f, 30.0f});
    }
    // At one distance, so that they share a level of detail.
    for (int i = 0; i < 5; ++i) {
        Put(PrimitiveMesh::Sphere, Color::white(), {static_cast<float>(i) - 2.0f, 0, 20.0f});
    }
    DrawFrame();
    EXPECT_EQ(backend().sceneRenderer().instancesLastFrame(), 305);
    EXPECT_EQ(backend().sceneRenderer().drawCallsLastFrame(), 2);
}

// Out of view to the side, behind, and beyond the far plane: none of these reach the GPU.
TEST_F(SceneRendererTest, ObjectsOutOfViewAreCulledAndNotDrawn) {
    camera->farClipPlane = 100.0f;
    Put(PrimitiveMesh::Cube, Color::red(), {0, 0, 5});
    Put(PrimitiveMesh::Cube, Color::green(), {0, 0, -5});
    Put(PrimitiveMesh::Sphere, Color::green(), {40, 0, 5});
    Put(PrimitiveMesh::Capsule, Color::green(), {0, 0, 150});
    // A long wall whose middle is off to the side still shows its near end.
    Put(PrimitiveMesh::Cube, Color::blue(), {-8, 0, 6}).transform().SetLocalScale({10, 1, 1});
    DrawFrame();
    EXPECT_EQ(Drawn().instances, 2);
    EXPECT_EQ(Drawn().culled, 3);
    EXPECT_GT(Centre().r, 150);
    EXPECT_GT(Count(0, 0, kWidth / 4, kHeight, [](Pixel p) { return p.b > 60; }), 100);
    EXPECT_EQ(Count(0, 0, kWidth, kHeight, [](Pixel p) { return p.g > 60; }), 0);
}

// Past the fog's end everything is fog colour. When the background is fog colour too, what
// lies there cannot show and is culled; against another background its silhouette shows.
TEST_F(SceneRendererTest, BeyondTheFogsEndObjectsAreCulledOnlyWhereTheBackgroundHidesThem) {
    RenderSettings::fog = true;
    RenderSettings::fogColor = {0.2f, 0.4f, 0.6f, 1.0f};
    RenderSettings::fogStartDistance = 5.0f;
    RenderSettings::fogEndDistance = 20.0f;
    Put(PrimitiveMesh::Cube, Color::red(), {0, 0, 40}).transform().SetLocalScale(10.0f);
    Put(PrimitiveMesh::Cube, Color::red(), {3, 0, 10});  // inside the fog, drawn
    camera->backgroundColor = RenderSettings::fogColor;
    DrawFrame();
    EXPECT_EQ(Drawn().culled, 1);
    EXPECT_EQ(Drawn().instances, 1);
    Pixel c = Centre();
    EXPECT_NEAR(c.r, 51, 2);
    EXPECT_NEAR(c.b, 153, 2);

    camera->backgroundColor = Color::black();
    DrawFrame();
    EXPECT_EQ(Drawn().culled, 0);
    EXPECT_EQ(Drawn().instances, 2);
    c = Centre();
    EXPECT_NEAR(c.g, 102, 3);   // the far cube, all fog
    EXPECT_LT(At(5, 5).b, 10);  // the background
}

TEST_F(SceneRendererTest, RoundShapesFarAwayAreDrawnWithFewerTriangles) {
    MeshRenderer& ball = Put(PrimitiveMesh::Sphere, Color::white(), {0, 0, 2});
    DrawFrame();
    int64_t near = Drawn().triangles;
    ball.transform().SetPosition({0, 0, 60});
    DrawFrame();
    EXPECT_LT(Drawn().triangles * 4, near);
    EXPECT_EQ(Drawn().instances, 1);
    // A box has no round outline: the same near or far.
    ball.mesh = PrimitiveMesh::Cube;
    DrawFrame();
    EXPECT_EQ(Drawn().triangles, 12);
}

// With no light in the scene a default sun lights it; a scene whose sun is switched off is lit
// by the sky alone.
TEST_F(SceneRendererTest, ASwitchedOffSunLeavesOnlyTheSkysLight) {
    Put(PrimitiveMesh::Cube, Color::white(), {0, 0, 5});
    DrawFrame();
    int sunlit = Centre().r;
    Light* sun = FindObjectOfType<Light>();
    ASSERT_NE(sun, nullptr);
    sun->enabled = false;
    DrawFrame();
    int sky = Centre().r;
    EXPECT_LT(sky, sunlit - 60);
    EXPECT_GT(sky, 30);
    Engine::Get().Destroy(sun->gameObject());
    DrawFrame();  // destroyed at the end of this frame
    DrawFrame();
    EXPECT_GT(Centre().r, sky + 30);
}

}  // namespace
}  // namespace orvo
