/*
 * Checks which shapes count as overlapping and what callbacks follow from that. A table lists
 * pairs of sphere, box and capsule with positions near the limit of contact; for each row two
 * recorded objects are built in a fresh engine and stepped twice, giving Enter and then Stay on
 * both sides, or nothing at all. Two further tests cover a collider centre that is offset from its
 * object and the single Exit when shapes part.
 */
#include <gtest/gtest.h>

#include "platform/physics/PhysicsFixture.h"

namespace orvo::test {
namespace {

enum class Shape { Sphere, Box, Capsule };

class TriggerShapeTest : public PhysicsTest {
  public:
    // The sizes fix the numbers in the table: each shape reaches 0.5 sideways from its centre, and
    // the capsule reaches 1 up and down.
    Collider& Add(GameObject& o, Shape s) {
        switch (s) {
            case Shape::Sphere:
                return AddSphere(o, 0.5f, true);
            case Shape::Box:
                return AddBox(o, Vector3::one(), true);
            case Shape::Capsule:
                return AddCapsule(o, 0.5f, 2.0f, true);
        }
        // Reached only by a value outside the enum, but needed so that every path returns a
        // collider.
        return AddSphere(o, 0.5f, true);
    }
};

// A stands unturned at the origin and only B is placed and turned, so a row can be checked by
// hand. For a sphere at (0.8, 0.8) the box edge at (0.5, 0.5) is 0.42 away, less than the radius
// 0.5; at (0.9, 0.9) it is 0.57 away and misses.
struct ShapeCase {
    const char* what;
    Shape a;
    Shape b;
    Vector3 bPosition;
    // At 45 degrees a unit box reaches 0.71 along x instead of 0.5, so two boxes 1.15 apart still
    // meet, as 0.5 + 0.71 is 1.21.
    float bYaw;    // degrees about the vertical axis
    // Scales the collider too: at 2 the sphere's radius becomes 1, so a centre distance of 1.4
    // lies within 1 + 0.5.
    float aScale;  // uniform scale of A's object
    bool overlaps;
};

// Each pair of shapes the game uses, just inside and just outside contact. The corner cases
// overlap in their bounding boxes but not in their true shapes.
const ShapeCase kShapeCases[] = {
    {"sphere-sphere inside", Shape::Sphere, Shape::Sphere, {0.9f, 0, 0}, 0, 1, true},
    {"sphere-sphere outside", Shape::Sphere, Shape::Sphere, {1.1f, 0, 0}, 0, 1, false},
    {"sphere-sphere scaled", Shape::Sphere, Shape::Sphere, {1.4f, 0, 0}, 0, 2, true},
    {"sphere-box face", Shape::Sphere, Shape::Box, {0.9f, 0, 0}, 0, 1, true},
    {"sphere-box apart", Shape::Sphere, Shape::Box, {1.1f, 0, 0}, 0, 1, false},
    {"sphere-box near edge", Shape::Box, Shape::Sphere, {0.8f, 0.8f, 0}, 0, 1, true},
    {"sphere-box beyond edge", Shape::Box, Shape::Sphere, {0.9f, 0.9f, 0}, 0, 1, false},
    {"sphere-capsule above", Shape::Capsule, Shape::Sphere, {0, 1.4f, 0}, 0, 1, true},
    {"sphere-capsule over top", Shape::Capsule, Shape::Sphere, {0, 1.6f, 0}, 0, 1, false},
    {"sphere-capsule near rim", Shape::Capsule, Shape::Sphere, {0.75f, 1.05f, 0}, 0, 1, true},
    {"sphere-capsule beyond rim", Shape::Capsule, Shape::Sphere, {0.85f, 1.35f, 0}, 0, 1, false},
    {"box-box face", Shape::Box, Shape::Box, {0.9f, 0, 0}, 0, 1, true},
    {"box-box apart", Shape::Box, Shape::Box, {1.1f, 0, 0}, 0, 1, false},
    {"box-box turned corner in", Shape::Box, Shape::Box, {1.15f, 0, 0}, 45, 1, true},
    {"box-box turned diagonal apart", Shape::Box, Shape::Box, {0.95f, 0, 0.95f}, 45, 1, false},
    {"box-capsule side", Shape::Box, Shape::Capsule, {0.9f, 0, 0}, 0, 1, true},
    {"box-capsule apart", Shape::Box, Shape::Capsule, {1.1f, 0, 0}, 0, 1, false},
    {"box-capsule standing on", Shape::Box, Shape::Capsule, {0, 1.4f, 0}, 0, 1, true},
    {"box-capsule above", Shape::Box, Shape::Capsule, {0, 1.6f, 0}, 0, 1, false},
    {"capsule-capsule side", Shape::Capsule, Shape::Capsule, {0.9f, 0, 0}, 0, 1, true},
    {"capsule-capsule apart", Shape::Capsule, Shape::Capsule, {1.1f, 0, 0}, 0, 1, false},
    {"capsule-capsule stacked", Shape::Capsule, Shape::Capsule, {0, 1.9f, 0}, 0, 1, true},
    {"capsule-capsule above", Shape::Capsule, Shape::Capsule, {0, 2.1f, 0}, 0, 1, false},
};

TEST_F(TriggerShapeTest, EnterThenStayForEveryOverlappingShapePair) {
    for (const ShapeCase& c : kShapeCases) {
        SCOPED_TRACE(c.what);
        Engine::Get().Reset();
        journal.clear();
        GameObject& a = Place("A", Vector3::zero());
        a.transform().SetLocalScale(c.aScale);
        Add(a, c.a);
        Record(a);
        GameObject& b = Place("B", c.bPosition);
        b.transform().SetEulerAngles({0, c.bYaw, 0});
        Add(b, c.b);
        Record(b);

        Step();
        // Both stay empty for a row that must not overlap, so the same two comparisons also prove
        // that nothing was reported.
        Journal expectedEnter, expectedStay;
        if (c.overlaps) {
            expectedEnter = {"A.Enter(B)", "B.Enter(A)"};
            expectedStay = {"A.Stay(B)", "B.Stay(A)"};
        }
        EXPECT_EQ(Take(), expectedEnter);
        Step();
        // The second step must give Stay only; a repeated Enter would mean the pair was not
        // remembered.
        EXPECT_EQ(Take(), expectedStay);
    }
}

TEST_F(TriggerShapeTest, ColliderCentreIsTurnedAndScaledWithItsObject) {
    // A box whose centre sits 1 unit ahead of its object; turned 90 degrees, "ahead" is +x,
    // and a scale of 2 puts it 2 units out.
    GameObject& holder = Place("A", Vector3::zero());
    holder.transform().SetEulerAngles({0, 90, 0});
    holder.transform().SetLocalScale(2.0f);
    BoxCollider& box = AddBox(holder, {0.5f, 0.5f, 0.5f}, true);
    // Set after the collider was added, so the bounds and the step must use the current centre and
    // not one stored when it was added.
    box.center = {0, 0, 1};
    Record(holder);
    GameObject& probe = Place("B", {2.0f, 0, 0});
    AddSphere(probe, 0.1f, true);
    Record(probe);

    Bounds b = box.bounds();
    EXPECT_NEAR(b.center().x, 2.0f, 1e-4f);
    EXPECT_NEAR(b.center().z, 0.0f, 1e-4f);
    // The size of 0.5 doubles with the object's scale.
    EXPECT_NEAR(b.size().x, 1.0f, 1e-4f);
    Step();
    // The box now covers 1.5 to 2.5 on x. Without the offset it would end at 0.5 and miss the
    // probe at 2.
    EXPECT_EQ(Take(), (Journal{"A.Enter(B)", "B.Enter(A)"}));
}

TEST_F(TriggerShapeTest, PairEndsWithExitOnceTheShapesPart) {
    GameObject& a = Place("A", Vector3::zero());
    AddSphere(a, 0.5f, true);
    Record(a);
    GameObject& b = Place("B", {0.5f, 0, 0});
    AddBox(b, Vector3::one(), true);
    Record(b);
    Step(2);
    // Drops the Enter and Stay entries of the two steps above.
    Take();
    // The box now starts at 2.5 while the sphere ends at 0.5.
    b.transform().SetPosition({3, 0, 0});
    Step();
    EXPECT_EQ(Take(), (Journal{"A.Exit(B)", "B.Exit(A)"}));
    // Exit comes once; the step after it must be silent.
    Step();
    EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace orvo::test
