#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsFixture.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeQueries.h"

namespace orvo::test {
namespace {

// Walks its object toward a point by code every physics tick and cancels the body's horizontal
// velocity, the way roaming enemies with a body move.
class CloseIn : public Component {
  public:
    CloseIn(Vector3 goal, float speed) : goal_(goal), speed_(speed) {}
    void FixedUpdate() override {
        Transform& t = transform();
        Vector3 p = t.position();
        Vector3 to{goal_.x - p.x, 0, goal_.z - p.z};
        float distance = to.magnitude();
        float reach = speed_ * 0.02f;
        t.SetPosition(distance <= reach ? Vector3{goal_.x, p.y, goal_.z}
                                        : p + to * (reach / distance));
        auto* body = GetComponent<Rigidbody>();
        body->SetVelocity({0, body->velocity().y, 0});
    }

  private:
    Vector3 goal_;
    float speed_;
};

enum class Shape { Sphere, Capsule, Box };

class BodyContactTest : public PhysicsTest {
  public:
    // A body without gravity, so that only the push moves it. Spheres and capsules have radius
    // 0.5, boxes are 1 x 1 x 1: each reaches 0.5 from its centre along x.
    Rigidbody& MakeBody(const char* name, Shape shape, Vector3 position, float mass = 1.0f,
                        bool kinematic = false) {
        GameObject& o = Place(name, position);
        auto& body = o.AddComponent<Rigidbody>();
        body.useGravity = false;
        body.mass = mass;
        body.isKinematic = kinematic;
        switch (shape) {
            case Shape::Sphere:
                AddSphere(o, 0.5f, false);
                break;
            case Shape::Capsule:
                AddCapsule(o, 0.5f, 2.0f, false);
                break;
            case Shape::Box:
                AddBox(o, {1, 1, 1}, false);
                break;
        }
        return body;
    }
    static float X(const Rigidbody& b) { return b.transform().position().x; }
};

TEST_F(BodyContactTest, OverlapIsRemovedInOneStepSplitByMass) {
    // Centres 0.6 apart on x: an overlap of 0.4 to share out.
    const struct {
        const char* what;
        Shape first, second;
        float firstMass, secondMass;
        bool secondKinematic;
        float firstMoves;  // along -x; the second moves the rest of the overlap along +x
    } cases[] = {
        {"equal spheres", Shape::Sphere, Shape::Sphere, 1, 1, false, 0.2f},
        {"light sphere, heavy sphere", Shape::Sphere, Shape::Sphere, 1, 3, false, 0.3f},
        {"heavy capsule, light sphere", Shape::Capsule, Shape::Sphere, 4, 1, false, 0.08f},
        {"sphere against a box", Shape::Sphere, Shape::Box, 1, 1, false, 0.2f},
        {"box against a capsule", Shape::Box, Shape::Capsule, 1, 1, false, 0.2f},
        {"sphere against a kinematic body", Shape::Sphere, Shape::Sphere, 1, 1, true, 0.4f},
        {"mass of zero counts as one", Shape::Sphere, Shape::Sphere, 0, 1, false, 0.2f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Get().Reset();
        Rigidbody& a = MakeBody("A", c.first, {0, 1, 0}, c.firstMass);
        Rigidbody& b = MakeBody("B", c.second, {0.6f, 1, 0}, c.secondMass, c.secondKinematic);
        Step();
        EXPECT_NEAR(X(a), -c.firstMoves, 1e-5f);
        EXPECT_NEAR(X(b), 0.6f + (0.4f - c.firstMoves), 1e-5f);
        EXPECT_NEAR(a.transform().position().y, 1.0f, 1e-6f);
        EXPECT_NEAR(b.transform().position().y, 1.0f, 1e-6f);
        Step(5);  // apart now: nothing moves any more
        EXPECT_NEAR(X(b) - X(a), 1.0f, 1e-5f);
    }
}

TEST_F(BodyContactTest, CapsulesPartAlongTheLineBetweenTheirNearestCorePoints) {
    // Two capsules of radius 0.5 and height 2 (cores one unit long), the second placed off the
    // first at different heights: side by side the push is level, one above the other it is
    // upright, in between it is along the slant. Upright and tilted pairs alike end exactly
    // one reach apart, each body having moved half the overlap.
    const struct {
        const char* what;
        Vector3 offset;
        float tilt;  // degrees the second capsule leans about z
    } cases[] = {
        {"side by side", {0.6f, 0.4f, 0}, 0},
        {"one above the other", {0, 1.8f, 0}, 0},
        {"above and aside", {0.3f, 1.5f, 0.2f}, 0},
        {"below and aside", {-0.4f, -1.6f, 0}, 0},
        {"side by side, leaning", {0.6f, 0.4f, 0}, 12},
        {"above and aside, leaning", {0.3f, 1.5f, 0.2f}, 12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Get().Reset();
        Rigidbody& a = MakeBody("A", Shape::Capsule, {0, 3, 0});
        Rigidbody& b = MakeBody("B", Shape::Capsule, Vector3{0, 3, 0} + c.offset);
        b.transform().SetRotation(Quaternion::Euler(0, 0, c.tilt));
        Step();
        ColliderShape first, second;
        ASSERT_TRUE(a.GetComponent<Collider>()->BuildWorldShape(first));
        ASSERT_TRUE(b.GetComponent<Collider>()->BuildWorldShape(second));
        Vector3 nearA, nearB;
        shape_queries::ClosestPointsOfSegments(first.segmentA, first.segmentB, second.segmentA,
                                               second.segmentB, nearA, nearB);
        EXPECT_NEAR(Vector3::Distance(nearA, nearB), 1.0f, 1e-4f);
        float movedA = Vector3::Distance(a.transform().position(), {0, 3, 0});
        float movedB = Vector3::Distance(b.transform().position(), Vector3{0, 3, 0} + c.offset);
        EXPECT_GT(movedA, 0.01f);
        EXPECT_NEAR(movedA, movedB, 1e-4f);
    }
}

TEST_F(BodyContactTest, OnlyBodiesThatMayMeetPushEachOther) {
    const struct {
        const char* what;
        bool bothKinematic;
        bool ignoredLayers;
        bool sameBody;
    } cases[] = {
        {"two kinematic bodies", true, false, false},
        {"layers that ignore each other", false, true, false},
        {"two colliders of one body", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Get().Reset();
        Rigidbody& a = MakeBody("A", Shape::Sphere, {0, 1, 0}, 1, c.bothKinematic);
        Transform* b;
        if (c.sameBody) {
            GameObject& part = Place("B", {0.6f, 1, 0}, &a.transform());
            AddSphere(part, 0.5f, false);
            b = &part.transform();
        } else {
            b = &MakeBody("B", Shape::Sphere, {0.6f, 1, 0}, 1, c.bothKinematic).transform();
        }
        if (c.ignoredLayers) {
            a.gameObject().layer = 11;
            b->gameObject().layer = 12;
            Physics::IgnoreLayerCollision(11, 12);
        }
        Step(3);
        EXPECT_EQ(X(a), 0.0f);
        EXPECT_EQ(b->position().x, 0.6f);
    }
}

TEST_F(BodyContactTest, LevelGeometryIsNeverMovedAndHoldsTheBodyAKinematicPushes) {
    // A kinematic pusher drives a sphere into a wall whose face is at x = 2.
    GameObject& wall = Place("Wall", {2.5f, 1, 0});
    AddBox(wall, {1, 4, 4}, false);
    Rigidbody& sphere = MakeBody("Sphere", Shape::Sphere, {1.2f, 1, 0});
    Rigidbody& pusher = MakeBody("Pusher", Shape::Box, {0.5f, 1, 0}, 1, true);
    for (int i = 0; i < 20; ++i) {
        pusher.transform().SetPosition({0.5f + 0.02f * static_cast<float>(i), 1, 0});
        Step();
        EXPECT_LE(X(sphere), 1.5f + 1e-4f);  // never inside the wall
    }
    EXPECT_EQ(wall.transform().position(), (Vector3{2.5f, 1, 0}));
    EXPECT_NEAR(pusher.transform().position().x, 0.88f, 1e-6f);
}

TEST_F(BodyContactTest, BodyShovedFarInOneStepEndsOutOfTheWallBeyond) {
    // A kinematic ball of radius 1 sits almost on a ball of radius 0.5 and shoves it 1.4 along
    // +x in one step, deep into a wall whose face is 0.7 beyond the small ball's reach.
    GameObject& wall = Place("Wall", {2.7f, 1, 0});
    AddBox(wall, {1, 4, 4}, false);  // face at x = 2.2
    Rigidbody& ball = MakeBody("Ball", Shape::Sphere, {1.0f, 1, 0});
    Rigidbody& shover = MakeBody("Shover", Shape::Sphere, {0.9f, 1, 0}, 1, true);
    shover.GetComponent<SphereCollider>()->radius = 1.0f;
    Step();
    EXPECT_LE(X(ball), 2.2f - 0.5f + 1e-4f);
    EXPECT_GT(X(ball), 1.5f);  // it was shoved, as far as the wall lets it
}

TEST_F(BodyContactTest, BodyPushedIntoATriggerEntersItInTheSameStep) {
    GameObject& zone = Place("Zone", {1.95f, 1, 0});
    AddBox(zone, {1, 1, 1}, true).isStatic = true;  // spans x 1.45 .. 2.45
    Record(zone);
    MakeBody("Pusher", Shape::Sphere, {0, 1, 0}, 1, true);
    MakeBody("Ball", Shape::Sphere, {0.6f, 1, 0});  // pushed to x = 1.0, reaching 1.5
    Step();
    EXPECT_EQ(Take(), (Journal{"Zone.Enter(Ball)"}));
}

TEST_F(BodyContactTest, CrowdClosingInOnAPointJamsAroundItOnTheFloor) {
    GameObject& floor = Place("Floor", {0, -0.5f, 0});
    AddBox(floor, {80, 1, 80}, false);
    constexpr int kCount = 500;
    constexpr float kRadius = 0.5f;
    std::vector<Transform*> crowd;
    for (int i = 0; i < kCount; ++i) {
        // A spiral from 6 to 26 units out, so that everyone starts apart.
        float angle = static_cast<float>(i) * 2.39996f;
        float distance = 6.0f + 20.0f * static_cast<float>(i) / kCount;
        GameObject& o = Place(
            "Walker", {std::cos(angle) * distance, kRadius + 0.2f, std::sin(angle) * distance});
        o.AddComponent<Rigidbody>();
        AddSphere(o, kRadius, false);
        o.AddComponent<CloseIn>(Vector3{0, 0, 0}, 4.0f);
        crowd.push_back(&o.transform());
    }
    Step(500);  // ten seconds: long enough for the last to arrive
    float nearest = INFINITY;
    for (size_t i = 0; i < crowd.size(); ++i) {
        Vector3 p = crowd[i]->position();
        EXPECT_NEAR(p.y, kRadius, 0.05f) << "not on the floor: a stack, or sunk";
        for (size_t j = i + 1; j < crowd.size(); ++j) {
            nearest = std::fmin(nearest, Vector3::Distance(p, crowd[j]->position()));
        }
    }
    EXPECT_GE(nearest, kRadius * 0.5f);
}

}  // namespace
}  // namespace orvo::test
