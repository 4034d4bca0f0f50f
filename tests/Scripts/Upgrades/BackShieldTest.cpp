/*
 * Checks a shield that absorbs a number of projectiles set by the stack, and that keeps the
 * player's cooldown full for as long as it exists. Procs come from the timer or from direct calls,
 * and arrows are passed straight to the deflector's trigger handler, so no physics step is needed.
 * The pool has a single shield, so a second one cannot appear until the first is back.
 */
#include <gtest/gtest.h>

#include "Scripts/Entity/EntityHitbox.h"
#include "Scripts/Misc/ProjectileDeflector.h"
#include "platform/physics/Collider.h"
#include "support/SummonFixture.h"

namespace orvo::test {
namespace {

class BackShieldTest : public SummonTest {
  protected:
    // The player owns the back shield `stack` times, firing on its timer.
    void Own(int stack, float cooldown) {
        shieldUpgrade->ProcCondition = Upgrade::ProcType::OnTimer;
        shieldUpgrade->Cooldown = cooldown;
        for (int i = 0; i < stack; ++i) shieldUpgrade->Apply(player());
    }
    float CooldownLeft() {
        return player().ContainerWithUpgrade(*shieldUpgrade)->Cooldown.TimeLeft();
    }
    static ProjectileDeflector& Deflector(GameObject& shield) {
        return *shield.GetComponent<ProjectileDeflector>();
    }
    void Shoot(GameObject& shield) {
        GameObject* arrow = pool().PullObject("Arrow");
        // Leaves Shoot alone on failure, not the calling test.
        ASSERT_NE(arrow, nullptr);
        Deflector(shield).OnTriggerEnter(*arrow->GetComponent<Collider>());
    }
};

TEST_F(BackShieldTest, AtStackThreeItAbsorbsFiveProjectilesWhileHoldingItsCooldownFull) {
    Own(3, 4.0f);
    RunFrames(1, 0.02);
    ASSERT_EQ(Out("BackShield").size(), 1u);
    GameObject& shield = *Out("BackShield")[0];
    // The strength is the stack plus two: 3 + 2 = 5.
    EXPECT_EQ(Deflector(shield).Deflects, 5);
    EXPECT_EQ(shield.GetComponent<EntityHitbox>()->entity.get(), &player());

    for (int arrow = 0; arrow < 4; ++arrow) {
        RunFrames(30, 0.02);
        // Each round runs 30 * 0.02 = 0.6 seconds, so a cooldown that was not held would already
        // read 3.4 after the first. The tolerance allows for one frame's step.
        EXPECT_NEAR(CooldownLeft(), 4.0f, 0.021f) << "held full while the shield exists";
        Shoot(shield);
        EXPECT_TRUE(shield.activeSelf()) << arrow + 1 << " absorbed";
    }
    Shoot(shield);
    EXPECT_FALSE(shield.activeSelf()) << "the fifth breaks it";

    // 195 frames are 3.9 seconds, just short of the 4 second cooldown; the 10 after them bring it
    // to 4.1.
    RunFrames(195, 0.02);
    EXPECT_TRUE(Out("BackShield").empty()) << "the cooldown runs down only once it is gone";
    RunFrames(10, 0.02);
    ASSERT_EQ(Out("BackShield").size(), 1u);
    // The old reference still serves, because the pool's one shield is used again.
    EXPECT_EQ(Deflector(shield).Deflects, 5) << "a fresh shield at full strength";
}

TEST_F(BackShieldTest, StrengthFollowsTheStackAtEachActivation) {
    const int stacks[] = {1, 2, 5};
    int owned = 0;
    for (int stack : stacks) {
        SCOPED_TRACE(stack);
        // Ownership carries over between rounds, so only the difference is applied: one, one more,
        // then three.
        for (; owned < stack; ++owned) shieldUpgrade->Apply(player());
        shieldUpgrade->Proc(player(), stack);
        ASSERT_EQ(Out("BackShield").size(), 1u);
        EXPECT_EQ(Deflector(*Out("BackShield")[0]).Deflects, stack + 2);
        ReturnAll("BackShield");
    }
}

TEST_F(BackShieldTest, AShieldWhoseUpgradeThePlayerDoesNotOwnChangesNothing) {
    Entity& enemy = MakeEnemy();
    shieldUpgrade->Cooldown = 4.0f;
    shieldUpgrade->Apply(enemy);
    shieldUpgrade->Apply(enemy);
    // A stack of 2 would mean 4 deflects if it were used; the 3 expected below shows that it is
    // not.
    shieldUpgrade->Proc(enemy, 2);
    ASSERT_EQ(Out("BackShield").size(), 1u);
    GameObject& shield = *Out("BackShield")[0];
    EXPECT_EQ(Deflector(shield).Deflects, 3) << "left at the deflector's own value";
    EXPECT_EQ(shield.tag, "Hitbox_Enemy");
    RunFrames(10, 0.02);
    EXPECT_FLOAT_EQ(enemy.ContainerWithUpgrade(*shieldUpgrade)->Cooldown.TimeLeft(), 0.0f)
        << "the shield only ever holds the player's cooldown";
}

TEST_F(BackShieldTest, WithThePoolExhaustedAProcPlacesNothing) {
    shieldUpgrade->Apply(player());
    shieldUpgrade->Proc(player(), 1);
    shieldUpgrade->Proc(player(), 1);
    EXPECT_EQ(Out("BackShield").size(), 1u);
}

}  // namespace
}  // namespace orvo::test
