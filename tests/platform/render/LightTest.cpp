/*
 * Checks which light is reported as the sun and how a light's intensity behaves over time. The
 * fixture's helper puts each light on a new object, so the order of calls is the order of
 * creation, which the sun test depends on. The intensity tests pass the time in explicitly and so
 * need no running clock.
 */
#include "platform/render/Light.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/EngineFixture.h"

namespace orvo {
namespace {

class LightTest : public test::EngineTest {
  protected:
    Light& Add(LightType type) { return CreateGameObject("Light").AddComponent<Light>(type); }
};

TEST_F(LightTest, TheSunIsTheFirstLitDirectionalLight) {
    EXPECT_EQ(Light::Sun(), nullptr);
    Add(LightType::Point);
    Light& off = Add(LightType::Directional);
    off.enabled = false;
    // Added without a type, this light is directional too, as the last check of this test
    // confirms. It is passed over for its inactive object, not for its type.
    Light& hidden = CreateGameObject("Light").AddComponent<Light>();
    hidden.gameObject().SetActive(false);
    Light& sun = Add(LightType::Directional);
    Add(LightType::Directional);
    EXPECT_EQ(Light::Sun(), &sun);
    EXPECT_EQ(CreateGameObject("Default").AddComponent<Light>().type, LightType::Directional);
}

TEST_F(LightTest, ASteadyLightKeepsItsIntensity) {
    Light& l = Add(LightType::Point);
    l.intensity = 1.5f;
    for (double t : {0.0, 0.37, 12.5, 999.9}) EXPECT_FLOAT_EQ(l.IntensityAt(t), 1.5f);
    // A negative intensity reads as dark and never subtracts light.
    l.intensity = -1.0f;
    EXPECT_EQ(l.IntensityAt(1.0), 0.0f);
}

// A flicker of 0.3 wavers between 70% and 100% of the intensity, and two torches do not waver
// together.
TEST_F(LightTest, AFlickeringLightWaversWithinItsShareAndInItsOwnRhythm) {
    Light& a = Add(LightType::Point);
    Light& b = Add(LightType::Point);
    for (Light* l : {&a, &b}) {
        l->intensity = 2.0f;
        l->flicker = 0.3f;
    }
    float lowest = 2.0f, highest = 0.0f, apart = 0.0f;
    // Ten seconds are sampled at 60 steps a second.
    for (int i = 0; i < 600; ++i) {
        double t = i / 60.0;
        float v = a.IntensityAt(t);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        apart = std::max(apart, std::fabs(v - b.IntensityAt(t)));
    }
    EXPECT_GE(lowest, 2.0f * 0.7f - 1e-4f);
    EXPECT_LE(highest, 2.0f + 1e-4f);
    // The full swing would be 2.0 * 0.3 = 0.6, so half of it must show; a constant value would
    // pass the two range checks above.
    EXPECT_GT(highest - lowest, 0.3f);
    EXPECT_GT(apart, 0.1f);
    a.flicker = 5.0f;  // beyond 1: at most down to dark
    for (int i = 0; i < 100; ++i) EXPECT_GE(a.IntensityAt(i * 0.1), 0.0f);
}

}  // namespace
}  // namespace orvo
