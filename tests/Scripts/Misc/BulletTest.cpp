/*
 * Checks how a pooled projectile flies and when it gives itself back. The fixture registers an
 * arrow template with a hitbox, a child marking the way forward and the bullet itself; a test
 * pulls one, gives it an owner or not, and steps physics by choosing frame lengths.
 */
#include <gtest/gtest.h>

#include "Scripts/Entity/EntityHitbox.h"
#include "Scripts/Misc/Bullet.h"
#include "support/CombatFixture.h"

namespace orvo::test {
namespace {

class BulletTest : public CombatTest {
  protected:
    void AddTemplates() override {
        Template arrow;
        arrow.name = "Arrow";
        arrow.build = [](GameObject& o) {
            EntityHitbox& hitbox = o.AddComponent<EntityHitbox>(&AddTrigger(o));
            GameObject& carrot = CreateGameObject("Carrot", &o.transform());
            // The marker lies ahead on local z, so turning the arrow by 90 degrees about y makes
            // it fly along +x.
            carrot.transform().SetLocalPosition({0, 0, 5});
            o.AddComponent<Bullet>(&carrot, 0.5f, &hitbox);
        };
        AddPooled(std::move(arrow), 1);
    }
};

TEST_F(BulletTest, MovesAFixedDistancePerPhysicsTickScaledByAttackSpeed) {
    struct Case {
        float attackSpeed, perTick;
    };
    // The step per tick is 0.5 * (1 + attack speed): 1.0 at speed 1, and still 0.5 at speed 0.
    for (Case c : {Case{1.0f, 1.0f}, Case{0.0f, 0.5f}}) {
        GameObject* arrow = pool().PullObject("Arrow");
        ASSERT_NE(arrow, nullptr);
        arrow->transform().SetPosition({0, 0, 0});
        arrow->transform().SetRotation(Quaternion::Euler({0, 90, 0}));  // flying along +x
        player().stats.AttackSpeed = c.attackSpeed;
        // Makes the player the arrow's owner. Without this step the arrow would return to the pool
        // instead of flying.
        player().AssignHitboxes(*arrow);
        RunFrames(3, 0.02);  // one physics tick per frame
        Vector3 at = arrow->transform().position();
        EXPECT_NEAR(at.x, 3.0f * c.perTick, 1e-4f) << "attack speed " << c.attackSpeed;
        EXPECT_NEAR(at.z, 0.0f, 1e-4f);
        RunFrames(1, 0.04);  // two ticks in one frame: twice as far, whatever the frame time
        EXPECT_NEAR(arrow->transform().position().x, 5.0f * c.perTick, 1e-4f);
        pool().PoolObject(*arrow);
    }
}

TEST_F(BulletTest, ABulletWithoutAnOwnerGoesBackToThePool) {
    GameObject* arrow = pool().PullObject("Arrow");
    ASSERT_NE(arrow, nullptr);
    RunFrames(1, 0.02);
    EXPECT_FALSE(arrow->activeSelf());
    EXPECT_EQ(pool().WaitingCount("Arrow"), 1);
}

}  // namespace
}  // namespace orvo::test
