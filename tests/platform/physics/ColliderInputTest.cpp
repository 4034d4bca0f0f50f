/*
 * Feeds the physics step box colliders with unusable or extreme numbers and checks what it
 * reports. Each test places objects through the fixture's helpers, runs steps and compares the
 * trigger entries that the recorders wrote to the shared journal. The tests that loop over cases
 * reset the engine and empty the journal first, so that nothing from one case counts in the next.
 */
#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsFixture.h"
#include "platform/physics/Rigidbody.h"

namespace orvo::test {
namespace {

class ColliderInputTest : public PhysicsTest {};

// A broken collider is skipped with one log line, however many steps it stays broken, and the
// sound pairs around it go on.
TEST_F(ColliderInputTest, BrokenColliderIsSkippedWithOneLogLine) {
    struct Case {
        const char* what;
        void (*breakIt)(GameObject&);
    };
    const Case cases[] = {
        {"zero box size",
         [](GameObject& o) {
             o.GetComponent<BoxCollider>()->size = {1, 0, 1};
         }},
        {"negative box size",
         [](GameObject& o) {
             o.GetComponent<BoxCollider>()->size = {1, -2, 1};
         }},
        {"not-a-number position",
         [](GameObject& o) {
             o.transform().SetPosition({NAN, 0, 0});
         }},
        {"infinite position",
         [](GameObject& o) {
             o.transform().SetPosition({0, INFINITY, 0});
         }},
        {"zero scale", [](GameObject& o) { o.transform().SetLocalScale(0.0f); }},
        {"not-a-number centre",
         [](GameObject& o) {
             o.GetComponent<BoxCollider>()->center = {0, NAN, 0};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Get().Reset();
        Debug::Clear();
        journal.clear();
        GameObject& broken = Place("Broken", Vector3::zero());
        AddBox(broken, Vector3::one(), true);
        Record(broken);
        GameObject& a = Place("A", {0.2f, 0, 0});
        AddSphere(a, 0.5f, true);
        Record(a);
        GameObject& b = Place("B", {0.4f, 0, 0});
        AddSphere(b, 0.5f, true);
        Record(b);
        // Broken before the first step, so this box never enters a pair and no exit entries are
        // expected.
        c.breakIt(broken);

        Step(3);
        EXPECT_EQ(Debug::TotalLines(), 1u);
        EXPECT_TRUE(Debug::Contains("Collider on 'Broken' is skipped"));
        Journal j = TakeSorted();
        EXPECT_EQ(j, (Journal{"A.Enter(B)", "A.Stay(B)", "A.Stay(B)", "B.Enter(A)", "B.Stay(A)",
                              "B.Stay(A)"}));
        // Rays must ignore the broken box too: intact, its face at x = -0.5 would be hit before A,
        // whose surface starts at 0.2 - 0.5 = -0.3.
        RaycastHit hit;
        EXPECT_TRUE(Physics::Raycast(Ray({-5, 0, 0}, {1, 0, 0}), hit));
        EXPECT_EQ(hit.collider->gameObject().name, "A");
    }
}

TEST_F(ColliderInputTest, RepairedColliderTakesPartAgain) {
    GameObject& box = Place("Box", Vector3::zero());
    BoxCollider& collider = AddBox(box, {0, 1, 1}, true);
    Record(box);
    GameObject& probe = Place("Probe", Vector3::zero());
    AddSphere(probe, 0.5f, true);
    Step();
    EXPECT_TRUE(Take().empty());
    // Only the field is written, so the next step has to notice the new size by itself. The
    // overlap is new then, hence an Enter; the probe has no recorder, so the box's side alone is
    // journalled.
    collider.size = Vector3::one();
    Step();
    EXPECT_EQ(Take(), (Journal{"Box.Enter(Probe)"}));
}

TEST_F(ColliderInputTest, FarAwayAndHugeCollidersStillMeet) {
    const struct {
        const char* what;
        Vector3 position;
        Vector3 size;
    } cases[] = {
        {"far from the origin", {1e7f, -3e6f, 5e6f}, {2, 2, 2}},
        {"much larger than a cell", {0, 0, 0}, {5000, 1, 5000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Get().Reset();
        journal.clear();
        GameObject& big = Place("Big", c.position);
        AddBox(big, c.size, false);
        Record(big);
        // Floats near 1e7 are 1 apart, so x + 0.5 rounds back to 1e7; the bullet still lies within
        // the box's half size of 1.
        GameObject& bullet = Place("Bullet", c.position + Vector3{0.5f, 0.4f, 0.5f});
        AddSphere(bullet, 0.2f, true);
        Step();
        EXPECT_EQ(Take(), (Journal{"Big.Enter(Bullet)"}));
    }
}

}  // namespace
}  // namespace orvo::test
