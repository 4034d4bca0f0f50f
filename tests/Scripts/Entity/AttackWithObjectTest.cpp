/*
 * Runs AttackWithObject against a pool holding one object and checks what comes out: placed at the
 * attacker's facing point, scaled, and stamped with owner and tag. A probe on the pooled object
 * records its state at activation, which shows that activation comes before placing and stamping.
 */
#include <gtest/gtest.h>

#include "Scripts/Entity/EntityAttack/AttackWithObject.h"
#include "Scripts/Entity/EntityHitbox.h"
#include "support/CombatFixture.h"

namespace orvo::test {
namespace {

// Records what the attack object looked like when the pool activated it.
struct ActivationProbe : Component {
    Vector3 positionAtActivation;
    bool ownedAtActivation = false;
    // Runs while the pool is still activating the object, so it sees the state from before this
    // attack touched it.
    void OnEnable() override {
        positionAtActivation = transform().position();
        EntityHitbox* h = GetComponent<EntityHitbox>();
        ownedAtActivation = h && h->entity;
    }
};

class AttackWithObjectTest : public CombatTest {
  protected:
    void AddTemplates() override {
        Template slash;
        slash.name = "Slash";
        slash.build = [](GameObject& o) {
            o.AddComponent<EntityHitbox>(&AddTrigger(o));
            o.AddComponent<ActivationProbe>();
        };
        slash_ = &AddPooled(std::move(slash), 1);
    }
    const Template* slash_ = nullptr;
};

TEST_F(AttackWithObjectTest, PlacesAStampedObjectAtTheFacingPointScaledByAttackSize) {
    AttackWithObject attack(slash_);
    player().stats.AttackSize = 0.5f;
    player().FacingPos = {3, 1, 4};
    player().FacingRot = Quaternion::Euler({0, 90, 0});
    attack.Execute(player());

    GameObject* slash = FindActive("Slash");
    ASSERT_NE(slash, nullptr);
    // Scale is 1 plus AttackSize on each axis, so 0.5 gives 1.5.
    EXPECT_EQ(slash->transform().localScale(), Vector3(1.5f, 1.5f, 1.5f));
    EXPECT_EQ(slash->transform().position(), Vector3(3, 1, 4));
    // A yaw of 90 degrees turns forward from +z to +x.
    Vector3 forward = slash->transform().forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);
    EXPECT_EQ(slash->GetComponent<EntityHitbox>()->entity.get(), &player());
    EXPECT_EQ(slash->tag, "Hitbox_Player");

    ActivationProbe& probe = *slash->GetComponent<ActivationProbe>();
    EXPECT_NE(probe.positionAtActivation, Vector3(3, 1, 4)) << "activated before it is placed";
    EXPECT_FALSE(probe.ownedAtActivation) << "and before it is stamped";
}

TEST_F(AttackWithObjectTest, AnExhaustedPoolSkipsTheAttack) {
    AttackWithObject attack(slash_);
    attack.Execute(player());
    GameObject* first = FindActive("Slash");
    player().FacingPos = {9, 9, 9};
    // The single object is still out, so this attack gets nothing and must not move the one
    // already in use.
    attack.Execute(player());
    EXPECT_NE(first->transform().position(), Vector3(9, 9, 9)) << "the object out is left alone";
    EXPECT_EQ(attack.Cooldown, 1.0f);
    EXPECT_EQ(attack.ID, 1);
}

}  // namespace
}  // namespace orvo::test
