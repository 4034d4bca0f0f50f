/*
 * Drops, drives and fires bodies at box colliders and checks where they end up after a fixed
 * number of physics steps. The fixture places a floor and a body, an optional WalkInput overwrites
 * the body's velocity on each tick, Step advances the simulation, and the transform is then read
 * back. A step is 0.02 seconds, so 50 steps make one second, and the expected positions follow
 * from that and from the collider sizes. Bodies here start above or just resting on their support,
 * so a wrong height means a contact was missed or pushed too far.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsFixture.h"
#include "platform/physics/Rigidbody.h"

namespace orvo::test {
namespace {

// Drives a body the way the player controller does: every physics tick the horizontal velocity
// is set and upward velocity removed, falling kept.
class WalkInput : public Component {
  public:
    // The vector is a velocity in units per second and is not normalised: 5 moves the body 0.1
    // units per tick. Its y is not read.
    explicit WalkInput(Vector3 direction) : direction_(direction) {}
    void FixedUpdate() override {
        auto* body = GetComponent<Rigidbody>();
        // Capping at 0 drops any upward speed but keeps a fall: 0.3 becomes 0, while -2 stays -2
        // and gravity can go on adding to it.
        float vy = std::min(body->velocity().y, 0.0f);
        body->SetVelocity({direction_.x, vy, direction_.z});
    }

  private:
    Vector3 direction_;
};

enum class BodyShape { Capsule, Sphere, Box };

class RigidbodyTest : public PhysicsTest {
  public:
    // A 40 x 1 x 40 floor whose top is at height 0.
    GameObject& MakeFloor() {
        GameObject& floor = Place("Floor", {0, -0.5f, 0});
        AddBox(floor, {40, 1, 40}, false);
        return floor;
    }
    // A body whose lowest point is 1 unit above its centre.
    GameObject& MakeBody(BodyShape shape, Vector3 position) {
        GameObject& o = Place("Body", position);
        o.AddComponent<Rigidbody>();
        // The sizes are chosen so that all three shapes reach 1 unit down: capsule height 2,
        // sphere radius 1, box height 2. That lets the tests share one resting height, so a new
        // shape must keep it.
        switch (shape) {
            case BodyShape::Capsule:
                AddCapsule(o, 0.5f, 2.0f, false);
                break;
            case BodyShape::Sphere:
                AddSphere(o, 1.0f, false);
                break;
            case BodyShape::Box:
                AddBox(o, {1, 2, 1}, false);
                break;
        }
        return o;
    }
};

TEST_F(RigidbodyTest, BodyFallsAndComesToRestOnTheFloor) {
    const struct {
        const char* what;
        BodyShape shape;
    } cases[] = {
        {"capsule", BodyShape::Capsule}, {"sphere", BodyShape::Sphere}, {"box", BodyShape::Box}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The reset clears the previous case's floor and body, so references taken before it must
        // not be used afterwards.
        Engine::Get().Reset();
        MakeFloor();
        GameObject& body = MakeBody(c.shape, {0, 4, 0});
        // Half a second of free fall covers about 1.2 units, from 4 to roughly 2.8, still clear of
        // the floor contact at 1.
        Step(25);
        EXPECT_LT(body.transform().position().y, 3.0f);  // it did fall
        Step(75);
        float restingHeight = body.transform().position().y;
        EXPECT_NEAR(restingHeight, 1.0f, 0.01f);
        // One more second at rest shows that the body neither creeps into the floor nor jitters on
        // it, and that gravity does not build up as hidden downward speed.
        Step(50);
        EXPECT_NEAR(body.transform().position().y, restingHeight, 0.005f);
        EXPECT_NEAR(body.GetComponent<Rigidbody>()->velocity().y, 0.0f, 1e-4f);
    }
}

TEST_F(RigidbodyTest, BodyDrivenIntoAWallSlidesAlongIt) {
    MakeFloor();
    GameObject& wall = Place("Wall", {3, 1.5f, 0});
    AddBox(wall, {1, 3, 40}, false);  // face at x = 2.5
    GameObject& body = MakeBody(BodyShape::Capsule, {0, 1, 0});
    body.AddComponent<WalkInput>(Vector3{5, 0, 5});
    // Without the wall both x and z would reach 5. The contact may take away only the x part.
    Step(50);  // one second
    Vector3 p = body.transform().position();
    EXPECT_NEAR(p.x, 2.0f, 0.01f);  // against the face, radius 0.5 away
    EXPECT_NEAR(p.z, 5.0f, 0.05f);  // the motion along the wall is kept
    EXPECT_NEAR(p.y, 1.0f, 0.01f);
}

TEST_F(RigidbodyTest, BodyWalksAcrossTheSeamBetweenTwoFloors) {
    const struct {
        const char* what;
        BodyShape shape;
    } cases[] = {{"capsule", BodyShape::Capsule}, {"sphere", BodyShape::Sphere}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Get().Reset();
        GameObject& west = Place("West", {-5, -0.5f, 0});
        AddBox(west, {10, 1, 10}, false);
        GameObject& east = Place("East", {5, -0.5f, 0});
        AddBox(east, {10, 1, 10}, false);
        // The seam lies at x = 0, which the body crosses halfway. A contact with the hidden side
        // face of the east box would stop it there or lift it.
        GameObject& body = MakeBody(c.shape, {-3, 1, 0});
        body.AddComponent<WalkInput>(Vector3{5, 0, 0});
        // 60 steps are 1.2 seconds, so 5 units per second carry the body 6 units, from -3 to 3.
        Step(60);
        Vector3 p = body.transform().position();
        EXPECT_NEAR(p.x, 3.0f, 0.05f);
        EXPECT_NEAR(p.y, 1.0f, 0.01f);
        EXPECT_NEAR(p.z, 0.0f, 1e-4f);
    }
}

TEST_F(RigidbodyTest, BodyPushedIntoACornerStops) {
    MakeFloor();
    GameObject& east = Place("East", {3, 1.5f, 0});
    AddBox(east, {1, 3, 40}, false);
    GameObject& north = Place("North", {0, 1.5f, 3});
    AddBox(north, {40, 3, 1}, false);
    GameObject& body = MakeBody(BodyShape::Capsule, {0, 1, 0});
    body.AddComponent<WalkInput>(Vector3{5, 0, 5});
    // Both faces stand at 2.5 and the radius is 0.5, so the body must halt at 2 on both axes.
    // Resolving one wall must not push it into the other.
    Step(50);
    Vector3 p = body.transform().position();
    EXPECT_NEAR(p.x, 2.0f, 0.01f);
    EXPECT_NEAR(p.z, 2.0f, 0.01f);
}

TEST_F(RigidbodyTest, FastBodyDoesNotPassThroughAThinFloor) {
    GameObject& floor = Place("Floor", {0, -0.1f, 0});
    AddBox(floor, {10, 0.2f, 10}, false);
    GameObject& ball = Place("Ball", {0, 3, 0});
    // One step is longer than the ball's diameter plus the floor's thickness, 0.5 + 0.2. The
    // centre would go from about 0.6 to about -0.2, the floor's underside, so checking only the
    // end position is not enough.
    ball.AddComponent<Rigidbody>().SetVelocity({0, -40, 0});  // 0.8 units per step
    AddSphere(ball, 0.25f, false);
    Step(20);
    EXPECT_NEAR(ball.transform().position().y, 0.25f, 0.01f);
}

TEST_F(RigidbodyTest, KinematicBodyIsLeftWhereItIs) {
    MakeFloor();
    GameObject& body = MakeBody(BodyShape::Capsule, {0, 4, 0});
    auto* rb = body.GetComponent<Rigidbody>();
    rb->isKinematic = true;
    // The velocity is stored and can be read back, but it neither moves a kinematic body nor picks
    // up gravity.
    rb->SetVelocity({1, 0, 0});
    Step(20);
    EXPECT_EQ(body.transform().position(), (Vector3{0, 4, 0}));
    EXPECT_EQ(rb->velocity(), (Vector3{1, 0, 0}));
}

TEST_F(RigidbodyTest, TriggersAndIgnoredLayersDoNotHoldABody) {
    GameObject& zone = Place("Zone", {0, -0.5f, 0});
    AddBox(zone, {40, 1, 40}, true);
    GameObject& other = Place("OtherLayer", {0, -0.5f, 0});
    other.layer = 9;
    AddBox(other, {40, 1, 40}, false);
    GameObject& body = MakeBody(BodyShape::Sphere, {0, 2, 0});
    body.layer = 10;
    Physics::IgnoreLayerCollision(9, 10);
    // Either box, if it held the sphere, would stop it at height 1. A free fall of one second
    // takes it to about -3.
    Step(50);
    EXPECT_LT(body.transform().position().y, -1.0f);
}

TEST_F(RigidbodyTest, ChildColliderCarriesTheBodyAndMovesWithIt) {
    MakeFloor();
    GameObject& player = Place("Player", {0, 3, 0});
    player.AddComponent<Rigidbody>();
    // The position is in world space although a parent is given: the feet sit 0.5 below the
    // player, which is why the player ends at 1 when the feet rest at 0.5.
    GameObject& feet = Place("Feet", {0, 2.5f, 0}, &player.transform());
    AddSphere(feet, 0.5f, false);
    Step(100);
    EXPECT_NEAR(feet.transform().position().y, 0.5f, 0.01f);
    EXPECT_NEAR(player.transform().position().y, 1.0f, 0.01f);
}

TEST_F(RigidbodyTest, NonFiniteVelocityIsRefusedWithOneLogLine) {
    GameObject& body = MakeBody(BodyShape::Sphere, {0, 2, 0});
    auto* rb = body.GetComponent<Rigidbody>();
    rb->SetVelocity({1, 2, 3});
    rb->SetVelocity({NAN, 0, 0});
    rb->SetVelocity({0, INFINITY, 0});
    // A refused vector is dropped whole, so its finite components do not leak in. No step runs
    // here, so gravity cannot change the value.
    EXPECT_EQ(rb->velocity(), (Vector3{1, 2, 3}));
    EXPECT_EQ(Debug::TotalLines(), 1u);
    EXPECT_TRUE(Debug::Contains("refused a velocity that is not finite"));
}

}  // namespace
}  // namespace orvo::test
