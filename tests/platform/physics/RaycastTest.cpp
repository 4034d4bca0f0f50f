/*
 * Casts rays into small scenes and checks which object is hit, how far away, and in places the hit
 * point and surface normal. The first and last tests share a row of three targets along z, while
 * the other two build scenes of their own. No test runs a physics step, so a raycast has to see
 * colliders as they stand at the call, including ones just placed, turned or disabled.
 */
#include <gtest/gtest.h>

#include "platform/core/Layers.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsFixture.h"

namespace orvo::test {
namespace {

class RaycastTest : public PhysicsTest {
  public:
    // Boxes 1 unit deep along z at z = 5 (layer Default), z = 10 (MouseRaycast) and a trigger
    // sphere at z = 15 (MouseRaycast).
    void MakeTargets() {
        GameObject& near = Place("Near", {0, 0, 5});
        AddBox(near, Vector3::one(), false);
        GameObject& ground = Place("Ground", {0, 0, 10});
        ground.layer = Layers::kMouseRaycast;
        AddBox(ground, Vector3::one(), false);
        GameObject& far = Place("Far", {0, 0, 15});
        far.layer = Layers::kMouseRaycast;
        AddSphere(far, 0.5f, true);
    }
};

TEST_F(RaycastTest, ReturnsTheNearestColliderOfTheMaskedLayers) {
    MakeTargets();
    // Distances run to the near surface: Ground's face is at 10 - 0.5 = 9.5, and from z = 12 the
    // trigger sphere Far starts at 14.5, 2.5 away. A maximum distance equal to the hit distance
    // still counts. A box around the ray's origin is passed over, so a start at z = 5 reaches
    // Ground after 4.5.
    const struct {
        const char* what;
        Ray ray;
        float maxDistance;
        uint32_t mask;
        const char* expected;  // object hit, or null for no hit
        float distance;
    } cases[] = {
        {"every layer", Ray({0, 0, 0}, {0, 0, 1}), Physics::kInfinity, Layers::kAllLayers, "Near",
         4.5f},
        {"aim layer only", Ray({0, 0, 0}, {0, 0, 1}), Physics::kInfinity,
         Layers::GetMask("MouseRaycast"), "Ground", 9.5f},
        {"from beyond the ground", Ray({0, 0, 12}, {0, 0, 1}), Physics::kInfinity,
         Layers::GetMask("MouseRaycast"), "Far", 2.5f},
        {"too short", Ray({0, 0, 0}, {0, 0, 1}), 9.0f, Layers::GetMask("MouseRaycast"), nullptr, 0},
        {"just long enough", Ray({0, 0, 0}, {0, 0, 1}), 9.5f, Layers::GetMask("MouseRaycast"),
         "Ground", 9.5f},
        {"pointing away", Ray({0, 0, 0}, {0, 0, -1}), Physics::kInfinity, Layers::kAllLayers,
         nullptr, 0},
        {"passing beside", Ray({0, 0.6f, 0}, {0, 0, 1}), Physics::kInfinity, Layers::kAllLayers,
         nullptr, 0},
        {"empty mask", Ray({0, 0, 0}, {0, 0, 1}), Physics::kInfinity, 0u, nullptr, 0},
        {"starting inside the near box", Ray({0, 0, 5}, {0, 0, 1}), Physics::kInfinity,
         Layers::kAllLayers, "Ground", 4.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RaycastHit hit;
        bool found = Physics::Raycast(c.ray, hit, c.maxDistance, c.mask);
        ASSERT_EQ(found, c.expected != nullptr);
        // A miss has no collider to read and no expected name to compare, so the checks below are
        // for hits only.
        if (!found) continue;
        EXPECT_EQ(hit.collider->gameObject().name, c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        // Comparing z is enough here, as the rays that hit run along z.
        Vector3 expectedPoint = c.ray.GetPoint(c.distance);
        EXPECT_NEAR(hit.point.z, expectedPoint.z, 1e-4f);
    }
}

TEST_F(RaycastTest, MouseRayFromAboveHitsTheGroundPointUnderThePointer) {
    // Half the height of 1 above the centre at -0.5 puts the top face at y = 0, the height of the
    // target below.
    GameObject& ground = Place("Ground", {0, -0.5f, 0});
    ground.layer = Layers::kMouseRaycast;
    AddBox(ground, {100, 1, 100}, false);
    GameObject& enemy = Place("Enemy", {3, 1, 4});
    AddCapsule(enemy, 0.5f, 2.0f, true);

    Vector3 camera{0, 20, -10};
    Vector3 target{3, 0, 4};
    Ray ray(camera, target - camera);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit, Physics::kInfinity, Layers::GetMask("MouseRaycast")));
    EXPECT_NEAR(hit.point.x, 3.0f, 1e-3f);
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-4f);
    // Without the mask the enemy in front of the ground point is hit first.
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    // The capsule stands on the target point, spanning y = 0 to 2, so the descending ray enters it
    // before reaching the ground. It is a trigger, and raycasts report triggers as well.
    EXPECT_EQ(hit.collider->gameObject().name, "Enemy");
}

TEST_F(RaycastTest, TurnedAndRoundShapesAreHitOnTheirSurface) {
    GameObject& turned = Place("Turned", {0, 0, 5});
    turned.transform().SetEulerAngles({0, 45, 0});
    AddBox(turned, Vector3::one(), false);
    GameObject& capsule = Place("Capsule", {5, 0, 0});
    AddCapsule(capsule, 0.5f, 3.0f, false);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_NEAR(hit.distance, 5.0f - 0.70710678f, 1e-4f);  // the corner points at the origin
    ASSERT_TRUE(Physics::Raycast(Ray({5, 10, 0}, {0, -1, 0}), hit));
    // The height of 3 includes the round caps, so the top is at y = 1.5 and the ray travels 10 -
    // 1.5.
    EXPECT_NEAR(hit.distance, 8.5f, 1e-4f);  // the top of the capsule
    // At y = 0.9 the ray meets the straight part of the capsule, which ends at 1.5 - 0.5 = 1, so
    // the normal has no upward tilt.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0.9f, 0}, {1, 0, 0}), hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);  // its side
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
}

TEST_F(RaycastTest, DisabledCollidersAndUnusableRaysHitNothing) {
    MakeTargets();
    // The component is used without a null check, so every object in the scene must have a
    // collider, as those from MakeTargets do.
    for (const auto& o : Engine::Get().objects()) o->GetComponent<Collider>()->SetEnabled(false);
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    // Enabled again first, so that the misses below come from the rays and not from the colliders.
    for (const auto& o : Engine::Get().objects()) o->GetComponent<Collider>()->SetEnabled(true);
    Ray broken;
    broken.origin = {NAN, 0, 0};
    EXPECT_FALSE(Physics::Raycast(broken, hit));
    Ray still;
    still.direction = Vector3::zero();
    EXPECT_FALSE(Physics::Raycast(still, hit));
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, -1.0f));
    EXPECT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
}

}  // namespace
}  // namespace orvo::test
