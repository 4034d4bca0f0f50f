#include "platform/render/PointLightSelection.h"

#include <gtest/gtest.h>

#include "platform/render/Light.h"
#include "platform/render/ViewFrustum.h"
#include "support/EngineFixture.h"

namespace orvo {
namespace {

// A camera at the origin looking along +z; the focus is a point ahead of it.
class PointLightSelectionTest : public test::EngineTest {
  protected:
    Light& PointAt(Vector3 position, float range = 5.0f, Color color = Color::white()) {
        GameObject& o = CreateGameObject("Torch");
        o.transform().SetPosition(position);
        Light& l = o.AddComponent<Light>(LightType::Point);
        l.range = range;
        l.color = color;
        return l;
    }
    void Select(Vector3 focus = {0, 0, 10}) { selection.Select(view, focus, 0.0); }
    // Where each selected light stands, in the selection's order (x of each position).
    std::vector<float> Order() const {
        std::vector<float> xs;
        for (int i = 0; i < selection.count(); ++i) xs.push_back(selection[i].position.x);
        return xs;
    }

    ViewFrustum view{{0, 0, 0}, Quaternion{}, 60.0f, 1.0f, 0.3f, 100.0f};
    PointLightSelection selection;
};

TEST_F(PointLightSelectionTest, TheLightsNearestTheFocusAreTakenNearestFirst) {
    for (int i = 0; i < 12; ++i) PointAt({static_cast<float>(i) - 5.5f, 0, 10}, 2.0f);
    Select({-0.5f, 0, 10});
    ASSERT_EQ(selection.count(), PointLightSelection::kMaxLights);
    EXPECT_EQ(selection.inView(), 12);
    // Equally near ones keep their creation order.
    EXPECT_EQ(Order(), (std::vector<float>{-0.5f, -1.5f, 0.5f, -2.5f, 1.5f, -3.5f, 2.5f, -4.5f}));
}

TEST_F(PointLightSelectionTest, LightsThatCannotLightTheViewAreLeftOut) {
    PointAt({0, 0, -20});                  // behind the camera, out of reach of the view
    PointAt({1, 0, 10}).enabled = false;   // switched off
    PointAt({2, 0, 10}).intensity = 0.0f;  // dark
    PointAt({3, 0, 10}, 0.0f);             // reaches nowhere
    PointAt({4, 0, 10}).gameObject().SetActive(false);
    CreateGameObject("Sun").AddComponent<Light>();  // directional: lights everything anyway
    Light& kept = PointAt({0, 0, -2}, 5.0f);        // behind, but its light reaches into view
    Select();
    ASSERT_EQ(selection.count(), 1);
    EXPECT_EQ(selection[0].position, kept.transform().position());
}

TEST_F(PointLightSelectionTest, TheSelectedColourCarriesTheIntensity) {
    Light& l = PointAt({0, 0, 10}, 4.0f, {1.0f, 0.5f, 0.25f, 1.0f});
    l.intensity = 2.0f;
    Select();
    ASSERT_EQ(selection.count(), 1);
    EXPECT_FLOAT_EQ(selection[0].color.r, 2.0f);
    EXPECT_FLOAT_EQ(selection[0].color.g, 1.0f);
    EXPECT_FLOAT_EQ(selection[0].color.b, 0.5f);
    EXPECT_FLOAT_EQ(selection[0].range, 4.0f);
}

// When a ninth light comes as near as the eighth, the eighth has faded out: lights hand over
// instead of switching.
TEST_F(PointLightSelectionTest, TheLastLightsFadeAsTheFirstOneLeftOutComesNear) {
    for (int i = 0; i < 7; ++i) PointAt({0, static_cast<float>(i) * 0.1f, 10});
    Light& eighth = PointAt({4, 0, 10});
    Light& ninth = PointAt({5, 0, 10});
    Select({0, 0, 10});
    EXPECT_FLOAT_EQ(selection[7].color.r, 1.0f / PointLightSelection::kHandOverDistance);
    EXPECT_FLOAT_EQ(selection[0].color.r, 1.0f);
    ninth.transform().SetPosition({-4, 0, 10});  // as near as the eighth
    Select({0, 0, 10});
    EXPECT_FLOAT_EQ(selection[7].color.r, 0.0f);
    EXPECT_EQ(selection[7].position, eighth.transform().position());
    // A light faded out reaches nothing.
    EXPECT_EQ(PointLightSelection::CountOf(selection.Reaching({4, 0, 10}, 0.5f)), 7);
}

TEST_F(PointLightSelectionTest, AnObjectLearnsWhichLightsReachIt) {
    PointAt({-6, 0, 10}, 2.0f);
    PointAt({0, 0, 10}, 2.0f);
    PointAt({6, 0, 10}, 2.0f);
    Select({0, 0, 10});
    uint32_t packed = selection.Reaching({5.0f, 0, 10}, 1.5f);
    ASSERT_EQ(PointLightSelection::CountOf(packed), 1);
    EXPECT_EQ(selection[PointLightSelection::IndexOf(packed, 0)].position.x, 6.0f);
    packed = selection.Reaching({3.0f, 0, 10}, 1.5f);
    ASSERT_EQ(PointLightSelection::CountOf(packed), 2);
    EXPECT_EQ(PointLightSelection::CountOf(selection.Reaching({0, 0, 30}, 1.0f)), 0);
}

// A floor ten units across reaches past its sides in its bounding sphere, but only lights over
// it or close beside it light it.
TEST_F(PointLightSelectionTest, AFlatFloorOnlyCollectsTheLightsNearItsSurface) {
    PointAt({0, 2, 10}, 3.0f);  // above the middle
    PointAt({7, 2, 10}, 3.0f);  // beside it: 2 out and 2 up, 2.8 away
    PointAt({8, 2, 10}, 3.0f);  // 3 out and 2 up: too far
    PointAt({4, 2, 14}, 3.0f);  // over a corner, 2.24 above it
    Select({0, 0, 10});
    Vector3 floor{0, 0, 10};
    Vector3 half{5, 0, 5};
    uint32_t packed = selection.Reaching(floor, Quaternion{}, half, 7.1f);
    EXPECT_EQ(PointLightSelection::CountOf(selection.Reaching(floor, 7.1f)), 4);
    ASSERT_EQ(PointLightSelection::CountOf(packed), 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_NE(selection[PointLightSelection::IndexOf(packed, k)].position.x, 8.0f);
    }
    // Turned on its side the same floor stands upright in x = 0: the light beside it is 7 away.
    packed = selection.Reaching(floor, Quaternion::Euler(0, 0, 90), half, 7.1f);
    EXPECT_EQ(PointLightSelection::CountOf(packed), 1);
}

TEST_F(PointLightSelectionTest, CoarseMeshesBesideALightsReachAreLitPerPixel) {
    PointAt({0, 0, 10}, 10.0f);
    Select();
    uint32_t packed = selection.Reaching({0, 0, 10}, 1.0f);
    EXPECT_FALSE(selection.NeedsPerPixel(packed, 2.0f));
    EXPECT_TRUE(selection.NeedsPerPixel(packed, 7.0f));
    EXPECT_FALSE(selection.NeedsPerPixel(0u, 7.0f));  // reached by none
}

// Small objects are lit once, by the listed lights gathered at their centre as if one light.
TEST_F(PointLightSelectionTest, LightsGatheredAtAPointAddUpAndComeFromWhereTheyShine) {
    PointAt({0, 2, 10}, 4.0f, {1.0f, 0.5f, 0.0f, 1.0f});  // 2 above: faded to (1 - 1/4)^2
    PointAt({-3, 0, 10}, 4.0f);                           // 3 to the left: (1 - 9/16)^2
    PointAt({3, 0, 10}, 4.0f);                            // 3 to the right
    PointAt({0, 0, 20}, 4.0f);                            // out of reach
    Select({0, 0, 10});
    uint32_t all = selection.Reaching({0, 0, 10}, 20.0f);
    ASSERT_EQ(PointLightSelection::CountOf(all), 4);
    PointLightSelection::Gathered g = selection.Gather(all, {0, 0, 10});
    const float above = 0.75f * 0.75f, side = 0.4375f * 0.4375f;
    EXPECT_NEAR(g.color.r, above + 2 * side, 1e-5f);
    EXPECT_NEAR(g.color.g, 0.5f * above + 2 * side, 1e-5f);
    EXPECT_NEAR(g.color.b, 2 * side, 1e-5f);
    // The two side lights cancel: the light comes from above.
    EXPECT_NEAR(g.direction.x, 0.0f, 1e-5f);
    EXPECT_NEAR(g.direction.y, 1.0f, 1e-5f);
    // Nothing reaches: no light and no direction.
    g = selection.Gather(selection.Reaching({0, 0, 40}, 1.0f), {0, 0, 40});
    EXPECT_EQ(g.color.r + g.color.g + g.color.b, 0.0f);
    EXPECT_EQ(g.direction, Vector3{});
    // A light at the very centre lights it without a direction.
    g = selection.Gather(selection.Reaching({0, 2, 10}, 0.1f), {0, 2, 10});
    EXPECT_GT(g.color.r, 0.9f);
}

TEST_F(PointLightSelectionTest, OnlyObjectsSmallBesideEveryLightReachingThemAreLitAsAWhole) {
    PointAt({0, 0, 10}, 10.0f);
    PointAt({1, 0, 10}, 2.0f);
    Select();
    uint32_t both = selection.Reaching({0.5f, 0, 10}, 0.2f);
    uint32_t wide = selection.Reaching({-8, 0, 10}, 0.5f);  // the wide light only
    ASSERT_EQ(PointLightSelection::CountOf(both), 2);
    ASSERT_EQ(PointLightSelection::CountOf(wide), 1);
    EXPECT_TRUE(selection.LitAsAWhole(both, 0.2f));
    EXPECT_FALSE(selection.LitAsAWhole(both, 0.5f));  // large beside the short reach
    EXPECT_TRUE(selection.LitAsAWhole(wide, 0.5f));
    EXPECT_TRUE(selection.LitAsAWhole(0u, 100.0f));
}

TEST_F(PointLightSelectionTest, TheFocusIsWhereTheCameraLooksAtTheGround) {
    ViewFrustum down({0, 12, 8.5f}, Quaternion::Euler(54, 180, 0), 55.0f, 1.78f, 0.3f, 1000.0f);
    Vector3 focus = PointLightSelection::FocusOf(down, 70.0f);
    EXPECT_NEAR(focus.y, 0.0f, 1e-4f);
    EXPECT_NEAR(focus.z, 8.5f - 12.0f / std::tan(54.0f * 3.14159265f / 180.0f), 1e-3f);
    // Looking level, or at ground farther than allowed, the camera itself is the focus.
    EXPECT_EQ(PointLightSelection::FocusOf(view, 70.0f), view.position());
    ViewFrustum shallow({0, 12, 0}, Quaternion::Euler(5, 0, 0), 55.0f, 1.78f, 0.3f, 1000.0f);
    EXPECT_EQ(PointLightSelection::FocusOf(shallow, 70.0f), shallow.position());
}

}  // namespace
}  // namespace orvo
