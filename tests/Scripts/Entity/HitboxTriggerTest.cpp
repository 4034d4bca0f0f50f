/*
 * Runs player attacks through real trigger contacts and frames instead of calling the damage code
 * directly. Each test fires a pooled hitbox template with AttackWithObject, lets frames pass, and
 * reads what the enemy's TakesPlayerHits component recorded. The templates are registered once per
 * fixture in AddTemplates, and the tests use them through area_ and arrow_.
 */
#include <gtest/gtest.h>

#include "Scripts/Entity/EntityAttack/AttackWithObject.h"
#include "Scripts/Entity/EntityHitbox.h"
#include "Scripts/Misc/Bullet.h"
#include "Scripts/Misc/ProjectileDeflector.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "support/CombatFixture.h"

namespace orvo::test {
namespace {

// What an enemy does when a player hitbox enters its trigger.
struct TakesPlayerHits : Component {
    std::vector<double> hitTimes;
    void OnTriggerEnter(Collider& other) override {
        if (!other.gameObject().CompareTag("Hitbox_Player")) return;
        EntityHitbox* hitbox = other.gameObject().GetComponent<EntityHitbox>();
        if (!hitbox) return;
        // Recorded before the damage is applied, so hitTimes counts contacts whether or not the
        // entity loses HP.
        hitTimes.push_back(Time::time());
        // The entity is dereferenced unchecked, so this component belongs only on objects that
        // carry one, as StandingEnemy ensures.
        hitbox->ApplyDamage(*GetComponent<Entity>());
    }
};

class HitboxTriggerTest : public CombatTest {
  protected:
    void AddTemplates() override {
        Template area;
        area.name = "Area";
        area.build = [](GameObject& o) {
            o.AddComponent<EntityHitbox>(&AddTrigger(o, {3, 3, 3})).flickerrate = 0.4f;
        };
        // The local template is moved away, so the address kept is that of the reference AddPooled
        // returns.
        area_ = &AddPooled(std::move(area), 1);

        Template arrow;
        arrow.name = "Arrow";
        arrow.build = [](GameObject& o) {
            EntityHitbox& hitbox = o.AddComponent<EntityHitbox>(&AddTrigger(o, {0.2f, 0.2f, 0.2f}));
            hitbox.hits = 1;
            hitbox.Deflectable = true;
            GameObject& carrot = CreateGameObject("Carrot", &o.transform());
            // As a child one unit ahead on the local z axis, the carrot turns and travels with the
            // arrow.
            carrot.transform().SetLocalPosition({0, 0, 1});
            o.AddComponent<Bullet>(&carrot, 0.25f, &hitbox);
        };
        arrow_ = &AddPooled(std::move(arrow), 1);
    }

    // An enemy with a solid body that reacts to player hitboxes.
    TakesPlayerHits& StandingEnemy(Vector3 at) {
        Entity& e = MakeEnemy(at);
        // Far more HP than these tests can remove, so the enemy outlives repeated hits.
        e.stats.MaxHP = e.stats.CurrentHP = 1e6f;
        e.gameObject().AddComponent<BoxCollider>();
        return e.gameObject().AddComponent<TakesPlayerHits>();
    }

    const Template* area_ = nullptr;
    const Template* arrow_ = nullptr;
};

TEST_F(HitboxTriggerTest, AFlickeringAreaHitsATargetStandingInsideOncePerPeriod) {
    TakesPlayerHits& target = StandingEnemy({0, 0, 0});
    player().FacingPos = {0, 0, 0};
    AttackWithObject(area_).Execute(player());
    // Frames of 0.1 s (five physics steps each) count the half period of 0.2 s down exactly;
    // with any frame time the period is rounded up to whole frames.
    RunFrames(20, 0.1);
    const std::vector<double>& t = target.hitTimes;
    // Twenty frames make 2 s. The collider is off for 0.2 s and on for 0.2 s, and each return
    // counts as a new entry, so contacts come 0.4 s apart and 2 / 0.4 = 5 fit.
    ASSERT_EQ(t.size(), 5u) << "first contact, then every time the collider comes back on";
    for (size_t i = 1; i < t.size(); ++i) EXPECT_NEAR(t[i] - t[i - 1], 0.4, 1e-4) << "hit " << i;
    EXPECT_LT(target.GetComponent<Entity>()->stats.CurrentHP, 1e6f);
}

TEST_F(HitboxTriggerTest, AnArrowFliesIntoAnEnemyHitsOnceAndGoesBack) {
    TakesPlayerHits& target = StandingEnemy({0, 0, 3});
    player().FacingPos = {0, 0, 0};
    AttackWithObject(arrow_).Execute(player());
    // Looked up while the arrow is in flight, since it is inactive once it has hit; the pointer is
    // kept to check that afterwards.
    GameObject* arrow = FindActive("Arrow");
    ASSERT_NE(arrow, nullptr);
    RunFrames(30, 0.02);
    EXPECT_EQ(target.hitTimes.size(), 1u);
    EXPECT_FALSE(arrow->activeSelf()) << "hit limit 1: back in the pool";
    EXPECT_LT(target.GetComponent<Entity>()->stats.CurrentHP, 1e6f);
}

TEST_F(HitboxTriggerTest, AShieldInTheWaySwallowsTheArrow) {
    TakesPlayerHits& target = StandingEnemy({0, 0, 4});
    GameObject& shield = CreateGameObject("Shield");
    shield.transform().SetPosition({0, 0, 2});
    AddTrigger(shield);
    ProjectileDeflector& deflector = shield.AddComponent<ProjectileDeflector>();
    AttackWithObject(arrow_).Execute(player());
    // The shield stands at z 2 and the enemy at z 4, so the arrow meets the shield first. The 0.6
    // s run leaves time for it to go on to the enemy if it were not stopped.
    RunFrames(30, 0.02);
    EXPECT_TRUE(target.hitTimes.empty());
    EXPECT_EQ(deflector.Deflects, 2);
    EXPECT_EQ(ShownNumbers().back()->Numb->text, "BLOCKED! (2 Left)");
    // The pool was built with one arrow, so one waiting means the blocked arrow has been returned.
    EXPECT_EQ(pool().WaitingCount("Arrow"), 1);
}

}  // namespace
}  // namespace orvo::test
