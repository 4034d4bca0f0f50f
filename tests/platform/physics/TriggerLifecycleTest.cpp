/*
 * Checks when trigger callbacks start, repeat and stop as colliders are moved, disabled,
 * deactivated, destroyed or put on ignored layers. Recorders on the objects write one text entry
 * per callback into a shared journal; Step runs the physics, and Take hands over the entries
 * gathered since the last Take. A fresh overlap gives Enter on its first step and Stay on later
 * ones, so the journal shows whether the engine kept a pair or began a new one. Several tests
 * change the scene from inside a callback, where the remaining calls of the same step must respect
 * the change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "platform/core/Debug.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsFixture.h"
#include "platform/physics/Rigidbody.h"

namespace orvo::test {
namespace {

// Matches whole entries and ignores order, for journals where the sequence or the other entries
// are not the point.
bool Has(const std::vector<std::string>& journal, const std::string& entry) {
    return std::find(journal.begin(), journal.end(), entry) != journal.end();
}

class TriggerLifecycleTest : public PhysicsTest {
  public:
    // A trigger sphere "A" overlapping a trigger box "B", both recording.
    void MakeOverlappingPair() {
        // A spans -0.5 to 0.5 on x and B spans 0 to 1, so they overlap from the first step without
        // being moved.
        a = &Place("A", Vector3::zero());
        aCollider = &AddSphere(*a, 0.5f, true);
        aRecorder = &Record(*a);
        b = &Place("B", {0.5f, 0, 0});
        AddBox(*b, Vector3::one(), true);
        Record(*b);
    }
    // These point at objects the engine owns. They are null until MakeOverlappingPair runs and go
    // stale at an engine reset, after which it must be called again.
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    Collider* aCollider = nullptr;
    TriggerRecorder* aRecorder = nullptr;
};

TEST_F(TriggerLifecycleTest, LevelGeometryNeverTriggersLevelGeometry) {
    GameObject& wall = Place("Wall", Vector3::zero());
    AddBox(wall, Vector3::one(), false);
    Record(wall);
    GameObject& zone = Place("Zone", {0.5f, 0, 0});
    // A trigger counts as level geometry only when marked static. The solid wall and floor count
    // as such without the mark because they have no body.
    AddBox(zone, Vector3::one(), true).isStatic = true;
    Record(zone);
    GameObject& floor = Place("Floor", {0, -0.5f, 0});
    AddBox(floor, {4, 1, 4}, false);
    Record(floor);
    // The three boxes do overlap one another. The second step would show a Stay if a pair had been
    // formed silently.
    Step(2);
    EXPECT_TRUE(Take().empty());

    // A moving trigger (no body, moved by code) does meet the level.
    GameObject& bullet = Place("Bullet", {0, 0.1f, 0});
    // The bullet spans -0.1 to 0.3 in height and -0.2 to 0.2 on x, so it reaches all three boxes.
    // It has no recorder, hence three entries and not six.
    AddSphere(bullet, 0.2f, true);
    Step();
    Journal j = Take();
    EXPECT_TRUE(Has(j, "Wall.Enter(Bullet)"));
    EXPECT_TRUE(Has(j, "Zone.Enter(Bullet)"));
    EXPECT_TRUE(Has(j, "Floor.Enter(Bullet)"));
    EXPECT_EQ(j.size(), 3u);
}

TEST_F(TriggerLifecycleTest, MovedLevelGeometryIsMetWhereItNowStands) {
    GameObject& wall = Place("Wall", Vector3::zero());
    AddBox(wall, Vector3::one(), false);
    Record(wall);
    GameObject& bullet = Place("Bullet", {10, 0, 0});
    AddSphere(bullet, 0.2f, true);
    Step();  // the wall is indexed at the origin
    EXPECT_TRUE(Take().empty());
    // The wall is moved by code after it was indexed, so the index has to follow the move; a stale
    // one would still hold it at the origin.
    wall.transform().SetPosition({10, 0, 0});
    Step();
    EXPECT_EQ(Take(), (Journal{"Wall.Enter(Bullet)"}));
    Destroy(wall);
    Step();
    Step();
    // The destroyed wall's pair ends silently, with neither a Stay nor an Exit.
    EXPECT_TRUE(Take().empty());
    GameObject& other = Place("Other", {10, 0, 0});
    AddBox(other, Vector3::one(), false);  // may reuse the destroyed wall's slot
    Record(other);
    Step();
    // Enter and not Stay: a new collider must not inherit the pair of the one that held its slot
    // before.
    EXPECT_EQ(Take(), (Journal{"Other.Enter(Bullet)"}));
}

TEST_F(TriggerLifecycleTest, ComingBackWhileOverlappingEntersAgain) {
    struct Case {
        const char* what;
        void (*leave)(TriggerLifecycleTest&);
        void (*comeBack)(TriggerLifecycleTest&);
        // When false, no physics step sees the collider gone. The pair must still be forgotten, so
        // the change itself has to end it and not a comparison made during the step.
        bool stepWhileAway;
    };
    // Lambdas without captures convert to the plain function pointers in Case, which is why the
    // fixture is passed in as an argument.
    auto disable = [](TriggerLifecycleTest& t) { t.aCollider->SetEnabled(false); };
    auto enable = [](TriggerLifecycleTest& t) { t.aCollider->SetEnabled(true); };
    auto deactivate = [](TriggerLifecycleTest& t) { t.a->SetActive(false); };
    auto activate = [](TriggerLifecycleTest& t) { t.a->SetActive(true); };
    const Case cases[] = {
        {"collider disabled for a step", disable, enable, true},
        {"collider off and on between two steps", disable, enable, false},
        {"object inactive for a step", deactivate, activate, true},
        {"object off and on between two steps", deactivate, activate, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Get().Reset();
        journal.clear();
        MakeOverlappingPair();
        Step(2);
        EXPECT_EQ(Take(), (Journal{"A.Enter(B)", "B.Enter(A)", "A.Stay(B)", "B.Stay(A)"}));
        c.leave(*this);
        if (c.stepWhileAway) {
            Step();
            // Leaving by being switched off gives no Exit on either side.
            EXPECT_TRUE(Take().empty());
        }
        c.comeBack(*this);
        Step();
        // Sorted, because coming back may change which side is told first.
        EXPECT_EQ(TakeSorted(), (Journal{"A.Enter(B)", "B.Enter(A)"}));
    }
}

TEST_F(TriggerLifecycleTest, ParentDeactivationEndsTheChildsPairs) {
    GameObject& parent = Place("Parent", Vector3::zero());
    GameObject& child = Place("Child", Vector3::zero(), &parent.transform());
    AddSphere(child, 0.5f, true);
    Record(child);
    GameObject& other = Place("Other", Vector3::zero());
    AddSphere(other, 0.5f, true);
    Step();
    // Throws away the first Enter, so that what follows shows only the effect of the parent.
    Take();
    parent.SetActive(false);
    Step();
    EXPECT_TRUE(Take().empty());
    parent.SetActive(true);
    Step();
    // The child was never switched itself, yet its pair was dropped with the parent and starts
    // anew. Other has no recorder, so only one side appears.
    EXPECT_EQ(Take(), (Journal{"Child.Enter(Other)"}));
}

TEST_F(TriggerLifecycleTest, PooledObjectPulledIntoSomethingEntersIt) {
    GameObject& enemy = Place("Enemy", {10, 0, 0});
    AddCapsule(enemy, 0.5f, 2.0f, true);
    Record(enemy);
    GameObject& pickup = Place("Pickup", {-10, 0, 0});
    AddSphere(pickup, 0.3f, true);
    Record(pickup);
    pickup.SetActive(false);
    Step();
    // Pulled: activated where it waited, then placed on the enemy.
    pickup.SetActive(true);
    // Only the place at the time of the step counts. The stop at -10 between activation and move
    // leaves no trace.
    pickup.transform().SetPosition({10, 0.5f, 0});
    Step();
    EXPECT_EQ(Take(), (Journal{"Enemy.Enter(Pickup)", "Pickup.Enter(Enemy)"}));
}

TEST_F(TriggerLifecycleTest, FlickeringColliderEntersEachTimeItTurnsOn) {
    MakeOverlappingPair();
    int entries = 0;
    for (int cycle = 0; cycle < 3; ++cycle) {
        // Does nothing in the first cycle, since the collider starts enabled; in later cycles it
        // turns the collider back on.
        aCollider->SetEnabled(true);
        Step();
        aCollider->SetEnabled(false);
        Step();
        // The comparison adds 1 for a match and 0 otherwise. A lost Enter would bring the total
        // below 3 and a repeated one above it.
        for (const std::string& e : Take()) entries += e == "B.Enter(A)";
    }
    EXPECT_EQ(entries, 3);
}

TEST_F(TriggerLifecycleTest, ColliderUnderABodyAlsoReportsToTheBodysObject) {
    GameObject& enemy = Place("Enemy", Vector3::zero());
    // Kinematic, so that gravity does not pull the enemy away from the bullet.
    enemy.AddComponent<Rigidbody>().isKinematic = true;
    Record(enemy);
    GameObject& hurtbox = Place("Hurtbox", Vector3::zero(), &enemy.transform());
    Collider& box = AddBox(hurtbox, Vector3::one(), true);
    Record(hurtbox);
    GameObject& bullet = Place("Bullet", {0.4f, 0, 0});
    AddSphere(bullet, 0.2f, true);
    Record(bullet);

    EXPECT_EQ(box.attachedRigidbody(), enemy.GetComponent<Rigidbody>());
    Step();
    // The callback goes to the collider's own object first and then to the object holding the
    // body. The bullet is told once, and the collider it is given belongs to Hurtbox, not Enemy.
    EXPECT_EQ(Take(),
              (Journal{"Hurtbox.Enter(Bullet)", "Enemy.Enter(Bullet)", "Bullet.Enter(Hurtbox)"}));
}

TEST_F(TriggerLifecycleTest, PartsOfOneObjectOrOneBodyDoNotTriggerEachOther) {
    GameObject& player = Place("Player", Vector3::zero());
    player.AddComponent<Rigidbody>();
    AddCapsule(player, 0.5f, 2.0f, false);
    AddSphere(player, 1.0f, true);
    Record(player);
    GameObject& model = Place("Model", Vector3::zero(), &player.transform());
    AddBox(model, Vector3::one(), true);
    Record(model);
    // With gravity off the player stays at the origin, where the capsule, the sphere and the
    // model's box all overlap during both steps.
    Physics::SetGravity(Vector3::zero());
    Step(2);
    EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerLifecycleTest, DeactivatingTheOtherInsideACallbackSkipsOnlyItsPairs) {
    GameObject& hitbox = Place("Hitbox", Vector3::zero());
    AddSphere(hitbox, 1.0f, true);
    TriggerRecorder& recorder = Record(hitbox);
    GameObject& first = Place("First", {0.5f, 0, 0});
    AddBox(first, Vector3::one(), true);
    Record(first);
    GameObject& second = Place("Second", {-0.5f, 0, 0});
    AddBox(second, Vector3::one(), true);
    Record(second);
    // The recorder writes its entry before it runs the action, so the hit is in the journal even
    // though the other object is inactive right after.
    recorder.action = [&](const char*, Collider& other) { other.gameObject().SetActive(false); };

    Step();
    // Sorted, because the order in which the two pairs are handled is not part of the rule.
    Journal j = TakeSorted();
    // The hitbox hits both; neither deactivated object is called back, and the later pair is
    // not lost because of the earlier one.
    EXPECT_EQ(j, (Journal{"Hitbox.Enter(First)", "Hitbox.Enter(Second)"}));
    EXPECT_FALSE(first.activeSelf());
    EXPECT_FALSE(second.activeSelf());
}

TEST_F(TriggerLifecycleTest, DestroyingInsideACallbackStopsCallsIntoTheDoomedObject) {
    MakeOverlappingPair();
    // Destruction waits until after the frame's physics steps, so in the second step B and C still
    // exist but must no longer be called.
    aRecorder->action = [&](const char*, Collider& other) { Destroy(other.gameObject()); };
    GameObject& third = Place("C", {-0.5f, 0, 0});
    AddBox(third, Vector3::one(), true);
    Record(third);
    Engine::Get().Frame(0.04);  // two physics steps in one frame, before the destruction
    Journal j = Take();
    EXPECT_FALSE(Has(j, "B.Enter(A)"));
    EXPECT_FALSE(Has(j, "C.Enter(A)"));
    EXPECT_TRUE(Has(j, "A.Enter(B)"));
    EXPECT_TRUE(Has(j, "A.Enter(C)"));
    // An entry starts with the receiver's name, so testing the first letter works only because the
    // objects here have one-letter names.
    EXPECT_EQ(std::count_if(j.begin(), j.end(), [](const std::string& e) { return e[0] != 'A'; }),
              0);
    Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(TriggerLifecycleTest, DeactivatingItselfInsideACallbackEndsItsTurn) {
    MakeOverlappingPair();
    auto& second = Record(*a);  // a second recorder on A must not run once A is inactive
    (void)second;
    aRecorder->action = [&](const char*, Collider&) { a->SetActive(false); };
    Step();
    // A single entry shows both rules: a second recorder on A would have written the same text
    // again, and B would have added its own.
    EXPECT_EQ(Take(), (Journal{"A.Enter(B)"}));
}

TEST_F(TriggerLifecycleTest, ReturnedAndPulledAgainInsideACallbackEntersNextStep) {
    MakeOverlappingPair();
    bool recycled = false;
    aRecorder->action = [&](const char*, Collider& other) {
        // Recycles only once. Without this guard the second step would switch B off again and B
        // would miss its Enter a second time.
        if (recycled) return;
        recycled = true;
        other.gameObject().SetActive(false);
        other.gameObject().SetActive(true);
    };
    Step();
    // B is active again by the time its turn comes, but the pair it belonged to has ended, so it
    // is not called in this step.
    EXPECT_EQ(Take(), (Journal{"A.Enter(B)"}));
    Step();
    EXPECT_EQ(Take(), (Journal{"A.Enter(B)", "B.Enter(A)"}));
}

TEST_F(TriggerLifecycleTest, ThrowingCallbackIsLoggedAndTheOtherSideIsStillTold) {
    MakeOverlappingPair();
    aRecorder->action = [](const char*, Collider&) { throw std::runtime_error("boom"); };
    Step();
    // A's entry is there because it is written before the action throws. B's entry shows that the
    // exception did not end the step.
    EXPECT_EQ(Take(), (Journal{"A.Enter(B)", "B.Enter(A)"}));
    EXPECT_TRUE(Debug::Contains("OnTriggerEnter on 'A' threw: boom"));
}

TEST_F(TriggerLifecycleTest, IgnoredLayersDoNotMeetUntilAllowedAgain) {
    MakeOverlappingPair();
    a->layer = 3;
    b->layer = 4;
    // The layer order differs on purpose between setting, asking and allowing again: the rule is
    // symmetric.
    Physics::IgnoreLayerCollision(4, 3);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(3, 4));
    Step(2);
    EXPECT_TRUE(Take().empty());
    Physics::IgnoreLayerCollision(3, 4, false);
    Step();
    // Nothing moved; lifting the rule alone makes the standing overlap count as new.
    EXPECT_EQ(Take(), (Journal{"A.Enter(B)", "B.Enter(A)"}));
}

TEST_F(TriggerLifecycleTest, EngineResetDropsEveryPairAndSetting) {
    MakeOverlappingPair();
    Physics::IgnoreLayerCollision(1, 2);
    Physics::SetGravity({0, -1, 0});
    // Forms the pair before the reset. If it survived, the new A and B could get a Stay in place
    // of the Enter expected below.
    Step();
    Engine::Get().Reset();
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(1, 2));
    EXPECT_EQ(Physics::gravity().y, -9.81f);
    journal.clear();
    MakeOverlappingPair();
    Step();
    EXPECT_EQ(Take(), (Journal{"A.Enter(B)", "B.Enter(A)"}));
}

}  // namespace
}  // namespace orvo::test
