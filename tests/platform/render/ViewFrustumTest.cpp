/*
 * Checks which spheres a camera's view volume lets through, and the depth and screen scale it
 * reports. A table of cases places a sphere ahead of, beside or across the limits of the view,
 * with the camera level, turned round or pitched down. The remaining tests lower the far plane
 * after construction and look straight down, where depth runs along the world's y axis.
 */
#include "platform/render/ViewFrustum.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvo {
namespace {

struct SphereCase {
    const char* name;
    // Left empty, the camera is unturned and looks along +z.
    Vector3 cameraEuler;
    Vector3 centre;
    float radius;
    bool seen;
};

// A camera at the origin, 60 degrees high, 16:9, from 0.3 to 100. At a depth of 10 the view
// reaches 5.77 up and down and 10.26 to either side.
class ViewFrustumTest : public ::testing::TestWithParam<SphereCase> {};

TEST_P(ViewFrustumTest, ASphereIsSeenUnlessItLiesWhollyOutsideTheView) {
    const SphereCase& c = GetParam();
    ViewFrustum view({0, 0, 0}, Quaternion::Euler(c.cameraEuler), 60.0f, 16.0f / 9.0f, 0.3f,
                     100.0f);
    EXPECT_EQ(view.Intersects(c.centre, c.radius), c.seen);
}

INSTANTIATE_TEST_SUITE_P(
    Spheres, ViewFrustumTest,
    ::testing::Values(SphereCase{"InFront", {}, {0, 0, 10}, 0.5f, true},
                      SphereCase{"Behind", {}, {0, 0, -5}, 1.0f, false},
                      SphereCase{"AcrossTheNearPlane", {}, {0, 0, 0.1f}, 0.5f, true},
                      SphereCase{"BeyondTheFarPlane", {}, {0, 0, 102}, 1.0f, false},
                      SphereCase{"OverTheFarPlane", {}, {0, 0, 100.5f}, 1.0f, true},
                      SphereCase{"PastTheRightEdge", {}, {12.5f, 0, 10}, 1.0f, false},
                      SphereCase{"OverTheRightEdge", {}, {10.8f, 0, 10}, 1.0f, true},
                      SphereCase{"PastTheLeftEdge", {}, {-12.5f, 0, 10}, 1.0f, false},
                      SphereCase{"AboveTheTop", {}, {0, 7.5f, 10}, 1.0f, false},
                      SphereCase{"OverTheBottom", {}, {0, -6.2f, 10}, 1.0f, true},
                      // Turned round (yaw 180) the camera looks along -z, with +x on its left.
                      SphereCase{"TurnedRoundAhead", {0, 180, 0}, {0, 0, -10}, 0.5f, true},
                      SphereCase{"TurnedRoundBehind", {0, 180, 0}, {0, 0, 10}, 0.5f, false},
                      // Pitched down by 90 degrees it looks at the ground below.
                      SphereCase{"PitchedDownBelow", {90, 0, 0}, {0, -10, 0}, 0.5f, true},
                      SphereCase{"PitchedDownAhead", {90, 0, 0}, {0, 0, 10}, 0.5f, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ViewFrustumLimits, ALowerFarPlaneHidesWhatLiesBeyondItButIsNeverRaised) {
    ViewFrustum view({0, 0, 0}, Quaternion{}, 60.0f, 1.0f, 0.3f, 100.0f);
    view.LimitFar(40.0f);
    EXPECT_TRUE(view.Intersects({0, 0, 39}, 0.5f));
    EXPECT_FALSE(view.Intersects({0, 0, 42}, 1.0f));
    // The far plane stays at 40. Had it risen to 80, the sphere at 42 would be seen again.
    view.LimitFar(80.0f);
    EXPECT_FALSE(view.Intersects({0, 0, 42}, 1.0f));
}

TEST(ViewFrustumLimits, DepthAndSizeOnScreenFollowTheViewDirection) {
    ViewFrustum view({0, 5, 0}, Quaternion::Euler(90, 0, 0), 60.0f, 1.0f, 0.3f, 100.0f);
    EXPECT_NEAR(view.Depth({0, 0, 0}), 5.0f, 1e-5f);
    // Depth is signed: this point is 5 above a camera that looks down, and so behind it.
    EXPECT_NEAR(view.Depth({0, 10, 0}), -5.0f, 1e-5f);
    // 720 pixels over 2 * tan(30 degrees) * 10 units.
    EXPECT_NEAR(view.PixelsPerUnit(10.0f, 720.0f), 62.354f, 1e-2f);
    // Behind the camera the scale is 0, not a negative number.
    EXPECT_EQ(view.PixelsPerUnit(-1.0f, 720.0f), 0.0f);
}

}  // namespace
}  // namespace orvo
