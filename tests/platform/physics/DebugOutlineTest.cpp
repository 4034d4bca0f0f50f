/*
 * Collects the debug lines of a box and a ball and checks their end points against the two shapes,
 * then disables the box and checks that its lines are gone. No physics step runs before either
 * collection.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsFixture.h"

namespace orvo::test {
namespace {

class DebugOutlineTest : public PhysicsTest {};

TEST_F(DebugOutlineTest, OutlinesFollowTheShapesOfEnabledColliders) {
    GameObject& box = Place("Box", {1, 2, 3});
    BoxCollider& boxCollider = AddBox(box, {2, 2, 2}, false);
    GameObject& ball = Place("Ball", {-5, 0, 0});
    AddSphere(ball, 0.5f, true);

    std::vector<DebugLine> lines;
    Physics::CollectDebugLines(lines);
    size_t boxLines = 0;
    for (const DebugLine& l : lines) {
        for (Vector3 p : {l.from, l.to}) {
            // x = -2 parts the two shapes: the box spans 0 to 2, the ball -5.5 to -4.5.
            if (p.x > -2.0f) {
                // Every box corner is 1 unit from the centre on each axis.
                EXPECT_NEAR(std::fabs(p.x - 1), 1.0f, 1e-5f);
                EXPECT_NEAR(std::fabs(p.y - 2), 1.0f, 1e-5f);
                EXPECT_NEAR(std::fabs(p.z - 3), 1.0f, 1e-5f);
            } else {
                EXPECT_NEAR(Vector3::Distance(p, {-5, 0, 0}), 0.5f, 1e-5f);
            }
        }
        boxLines += l.from.x > -2.0f;
    }
    // A box has twelve edges, one line for each.
    EXPECT_EQ(boxLines, 12u);

    boxCollider.SetEnabled(false);
    lines.clear();
    Physics::CollectDebugLines(lines);
    for (const DebugLine& l : lines) EXPECT_LT(l.from.x, -2.0f);
}

}  // namespace
}  // namespace orvo::test
