/*
 * Checks the depth and push-out direction that shape_queries::Penetration reports for an upright
 * capsule against a box. Shapes are built directly, with no scene or physics step, and each row
 * gives the expected answer worked out from the geometry. Rows cover contact with faces and edges
 * as well as a core that lies inside the box, where the nearest way out decides the answer.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/math/Quaternion.h"
#include "platform/physics/ShapeQueries.h"

namespace orvo {
namespace {

// Upright capsules (every body of the game) against level boxes, turned only about y: resting
// on a floor, sliding along a wall, over a low wall, clear of both, and sunk deep inside.
struct UprightCase {
    const char* what;
    Vector3 boxCenter;
    // Half extents along the box's own axes, so a floor with y of 0.5 centred at -0.5 has its top
    // at 0.
    Vector3 boxHalf;
    float boxYaw;
    Vector3 coreBottom;  // the core runs one unit up from here, radius 0.5
    // False also at exact contact: a core at x = 1 beside a wall face at 1.5 is just one radius
    // away and does not count.
    bool touching;
    // The radius minus the distance from core to box: a core bottom at 0.49 over a floor at 0
    // gives 0.01. With the core inside the box, the way to the face is added instead: from 0.8 to
    // a face at 1 it is 0.2 + 0.5 = 0.7.
    float depth;
    // Unit direction that moves the capsule out of the box, not the reverse: straight up for a
    // floor.
    Vector3 normal;
};

ColliderShape Box(Vector3 center, Vector3 half, float yaw) {
    Quaternion turn = Quaternion::Euler(0.0f, yaw, 0.0f);
    // The half extents are measured along these turned axes, so their order has to match x, y, z.
    const Vector3 axes[3] = {turn * Vector3::right(), turn * Vector3::up(),
                             turn * Vector3::forward()};
    ColliderShape s;
    s.SetBox(center, axes, half);
    return s;
}

TEST(UprightCapsuleContact, DepthAndWayOutMatchTheGeometry) {
    // Both components of a unit vector at 45 degrees, about 0.707, used for the slab edge and the
    // turned walls.
    const float s = std::sqrt(0.5f);
    const UprightCase cases[] = {
        {"on a floor, sunk a little",
         {0, -0.5f, 0},
         {5, 0.5f, 5},
         0,
         {0, 0.49f, 0},
         true,
         0.01f,
         {0, 1, 0}},
        {"just above a floor", {0, -0.5f, 0}, {5, 0.5f, 5}, 0, {0, 0.51f, 0}, false, 0, {}},
        {"pressed into a wall",
         {2, 1, 0},
         {0.5f, 1, 5},
         0,
         {1.1f, 0.5f, 0},
         true,
         0.1f,
         {-1, 0, 0}},
        {"touching a wall, not into it", {2, 1, 0}, {0.5f, 1, 5}, 0, {1.0f, 0.5f, 0}, false, 0, {}},
        {"clear of a wall", {2, 1, 0}, {0.5f, 1, 5}, 0, {0.5f, 0.5f, 0}, false, 0, {}},
        {"standing on a low wall",
         {2, 0.25f, 0},
         {0.5f, 0.25f, 5},
         0,
         {1.7f, 0.9f, 0},
         true,
         0.1f,
         {0, 1, 0}},
        {"sunk inside a block", {0, 1, 0}, {1, 1, 1}, 0, {0.8f, 0.5f, 0}, true, 0.7f, {1, 0, 0}},
        {"beside a thin slab, the core crossing its height",
         {0, 1, 0},
         {2, 0.1f, 2},
         0,
         {2.3f, 0.5f, 0},
         true,
         0.2f,
         {1, 0, 0}},
        {"through a thin slab near its edge",
         {0, 1, 0},
         {2, 0.1f, 2},
         0,
         {1.95f, 0.5f, 0},
         true,
         0.55f,
         {1, 0, 0}},
        {"under a thin slab, clear of it",
         {0, 1, 0},
         {2, 0.1f, 2},
         0,
         {0, -0.65f, 0},
         false,
         0,
         {}},
        {"under a thin slab, the head into it",
         {0, 1, 0},
         {2, 0.1f, 2},
         0,
         {0, -0.5f, 0},
         true,
         0.1f,
         {0, -1, 0}},
        {"under the edge of a thin slab, the head into it",
         {0, 1, 0},
         {2, 0.1f, 2},
         0,
         {2.3f, -0.4f, 0},
         true,
         0.5f - 0.3f * std::sqrt(2.0f),
         {s, -s, 0}},
        {"against a turned wall",
         {0, 1, 0},
         {0.5f, 1, 5},
         45,
         {0.9f * s, 0.5f, -0.9f * s},
         true,
         0.1f,
         {s, 0, -s}},
        {"beside the corner of a turned wall",
         {0, 1, 0},
         {0.5f, 1, 0.5f},
         45,
         {1.3f, 0.5f, 0},
         false,
         0,
         {}},
    };
    for (const UprightCase& c : cases) {
        SCOPED_TRACE(c.what);
        ColliderShape capsule;
        capsule.SetRound(c.coreBottom, c.coreBottom + Vector3{0, 1, 0}, 0.5f);
        ColliderShape box = Box(c.boxCenter, c.boxHalf, c.boxYaw);
        Contact contact;
        // An assertion, so the first row with the wrong answer ends the test; depth and normal
        // would mean nothing after it.
        ASSERT_EQ(shape_queries::Penetration(capsule, box, contact), c.touching);
        // Rows without contact hold only filler for depth and normal, which must not be compared.
        if (!c.touching) continue;
        EXPECT_NEAR(contact.depth, c.depth, 1e-4f);
        EXPECT_NEAR(contact.normal.x, c.normal.x, 1e-4f);
        EXPECT_NEAR(contact.normal.y, c.normal.y, 1e-4f);
        EXPECT_NEAR(contact.normal.z, c.normal.z, 1e-4f);
    }
}

}  // namespace
}  // namespace orvo
