/*
 * Checks rotations, vector interpolation and scalar helpers against results worked out by hand or
 * with std::sin and std::cos. Rotations are judged by where they carry a known vector, by the
 * angles read back from them, or by the angle between two of them. Angles are in degrees, and yaw
 * 0 faces +z. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

namespace orvo::test {
namespace {

// The tolerance holds for each axis by itself, not for the distance. The default suits vectors
// about one unit long; a caller comparing degrees passes a wider one.
void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Fixes the sense of a turn: positive yaw swings +z toward +x, so 90 gives (1, 0, 0).
TEST(RotationTest, YawTurnsForwardIntoSinCos) {
    for (float yaw : {0.0f, 30.0f, 90.0f, 180.0f, 270.0f, -45.0f}) {
        SCOPED_TRACE(yaw);
        float r = yaw * Mathf::Deg2Rad;
        ExpectNear(Quaternion::Euler(0, yaw, 0) * Vector3::forward(),
                   {std::sin(r), 0, std::cos(r)});
    }
}

TEST(RotationTest, LookRotationAndYawReadBack) {
    struct Case {
        Vector3 direction;
        float yaw;
    };
    // West reads back as 270, not -90. The diagonals are longer than one unit, so the length of
    // the direction must not matter.
    const Case cases[] = {{{0, 0, 1}, 0},    {{1, 0, 0}, 90}, {{0, 0, -1}, 180},
                          {{-1, 0, 0}, 270}, {{1, 0, 1}, 45}, {{3, 0, -3}, 135}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw);
        Quaternion q = Quaternion::LookRotation(c.direction);
        ExpectNear(q * Vector3::forward(), c.direction.normalized());
        ExpectNear(q * Vector3::up(), Vector3::up());
        EXPECT_NEAR(q.yaw(), c.yaw, 1e-3f);
    }
    // A zero direction has no heading, so the result is exactly the identity.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
}

TEST(RotationTest, EulerAnglesRoundTrip) {
    // With x inside -90 .. 90 and the others inside 0 .. 360, the read-back can be compared number
    // by number.
    Vector3 e{20, 130, 40};
    Vector3 back = Quaternion::Euler(e).eulerAngles();
    ExpectNear(back, e, 1e-3f);
    // Euler applies z, then x, then y about the world axes.
    Quaternion composed =
        Quaternion::Euler(0, 130, 0) * Quaternion::Euler(20, 0, 0) * Quaternion::Euler(0, 0, 40);
    EXPECT_NEAR(Quaternion::Angle(composed, Quaternion::Euler(e)), 0.0f, 1e-2f);
}

TEST(RotationTest, SlerpOfRotationsTurnsByTheFraction) {
    Quaternion from = Quaternion::Euler(0, 0, 0);
    Quaternion to = Quaternion::Euler(0, 100, 0);
    EXPECT_NEAR(Quaternion::Slerp(from, to, 0.25f).yaw(), 25.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Slerp(from, to, 1.0f).yaw(), 100.0f, 1e-3f);
    // The short way round: from 350 to 10 passes through 0.
    EXPECT_NEAR(
        Quaternion::Slerp(Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 10, 0), 0.5f).yaw(),
        0.0f, 1e-2f);
}

TEST(RotationTest, SlerpOfVectorsTurnsDirectionAndLerpsLength) {
    // Halfway, the length is (2 + 4) / 2 = 3 and the direction has turned 45 of the 90 degrees.
    Vector3 r = Vector3::Slerp({2, 0, 0}, {0, 0, 4}, 0.5f);
    EXPECT_NEAR(r.magnitude(), 3.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(r, {1, 0, 0}), 45.0f, 1e-3f);
    // Not a straight line: the midpoint of a straight lerp would be (1, 0, 2).
    EXPECT_GT(Vector3::Distance(r, {1, 0, 2}), 0.1f);
    // A fraction of 2 counts as 1 and stops at the end vector.
    ExpectNear(Vector3::Slerp({1, 0, 0}, {0, 0, 1}, 2.0f), {0, 0, 1});
    // A zero vector has no direction to turn from, so the result is a plain lerp.
    ExpectNear(Vector3::Slerp({0, 0, 0}, {0, 0, 1}, 0.5f), {0, 0, 0.5f});
}

TEST(RotationTest, MoveTowardsStopsAtTheTarget) {
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {0, 10, 0}, 1.0f), {0, 1, 0});
    // The target is 0.5 away and the step is 1, so the move ends on the target instead of passing
    // it.
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {0, 0.5f, 0}, 1.0f), {0, 0.5f, 0});
}

TEST(ScalarTest, RoundsHalvesToEven) {
    struct Case {
        float value;
        int expected;
    };
    // Halves tell the rules apart: rounding them up would turn 0.5 into 1, 2.5 into 3 and 12.5
    // into 13.
    const Case cases[] = {{0.4f, 0},   {0.5f, 0},  {1.5f, 2},   {2.5f, 2}, {12.5f, 12},
                          {13.5f, 14}, {-0.5f, 0}, {-1.5f, -2}, {7.49f, 7}};
    for (const Case& c : cases) EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected) << c.value;
}

TEST(ScalarTest, ClampBounds) {
    EXPECT_EQ(Mathf::Clamp(1.5f, 0.0f, 0.8f), 0.8f);
    EXPECT_EQ(Mathf::Clamp(-0.2f, 0.0f, 0.8f), 0.0f);
    EXPECT_EQ(Mathf::Clamp01(0.3f), 0.3f);
}

}  // namespace
}  // namespace orvo::test
