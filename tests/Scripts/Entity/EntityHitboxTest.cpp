/*
 * Exercises the hitbox that an attack object carries: applying hits, healing its owner, returning
 * itself to the pool at a hit limit and flickering its collider. Tests usually pull a Swing from a
 * pool of two and let an entity stamp it through AssignHitboxes, which sets owner and tag and
 * starts the hit count over. They then set limits and rates on the stamped hitbox and call
 * ApplyDamage directly instead of waiting for a collision.
 */
#include <gtest/gtest.h>

#include "Scripts/Entity/EntityHitbox.h"
#include "platform/physics/Collider.h"
#include "support/CombatFixture.h"

namespace orvo::test {
namespace {

class EntityHitboxTest : public CombatTest {
  protected:
    // A pooled "Swing" whose root carries a hitbox.
    void AddTemplates() override {
        Template swing;
        swing.name = "Swing";
        swing.build = [](GameObject& o) { o.AddComponent<EntityHitbox>(&AddTrigger(o)); };
        AddPooled(std::move(swing), 2);
    }

    // Needs a Swing waiting in the pool. The pull activates the object first, which AssignHitboxes
    // depends on, since it skips inactive hitboxes.
    EntityHitbox& PullSwing(Entity& owner) {
        GameObject* o = pool().PullObject("Swing");
        EXPECT_NE(o, nullptr);
        owner.AssignHitboxes(*o);
        return *o->GetComponent<EntityHitbox>();
    }
};

// The victim is invulnerable during the counted hits, so one refused hit uses up a limit of 1 and
// three use up a limit of 3: contacts are counted, not damage done.
TEST_F(EntityHitboxTest, HitLimitCountsEveryAppliedHitWhateverTheVictimDid) {
    Entity& victim = MakeEnemy();
    for (int limit : {1, 3}) {
        SCOPED_TRACE(limit);
        EntityHitbox& hitbox = PullSwing(player());
        hitbox.hits = limit;
        victim.TakeDamage(player(), 0.0f);  // leaves the victim invulnerable: every hit is refused
        const float hp = victim.stats.CurrentHP;
        for (int i = 1; i < limit; ++i) hitbox.ApplyDamage(victim);
        EXPECT_TRUE(hitbox.gameObject().activeSelf()) << "below the limit";
        hitbox.ApplyDamage(victim);
        EXPECT_EQ(victim.stats.CurrentHP, hp) << "every one of those hits was refused";
        EXPECT_FALSE(hitbox.gameObject().activeSelf()) << "back in the pool at the limit";
        // Both copies wait again, so reaching the limit returned the object to the pool and did
        // not merely switch it off.
        EXPECT_EQ(pool().WaitingCount("Swing"), 2);
        RunFrames(2);
    }
}

TEST_F(EntityHitboxTest, WithoutALimitItNeverReturnsItself) {
    EntityHitbox& hitbox = PullSwing(player());
    Entity& victim = MakeEnemy();
    victim.stats.InvincibleIncrease = -1.0f;
    // Enough health to outlast twenty hits, so the victim's death cannot interfere.
    victim.stats.MaxHP = victim.stats.CurrentHP = 1e6f;
    for (int i = 0; i < 20; ++i) hitbox.ApplyDamage(victim);
    EXPECT_TRUE(hitbox.gameObject().activeSelf());
    EXPECT_EQ(hitbox.DealtHits(), 20);
}

// A hit adds LifeSteal x DamageModifier to the owner's health, held between 0 and the maximum: 2 x
// 1.5 = 3 takes 50 to 53 and 99 to 100, and -100 x 1.5 takes 50 to 0.
TEST_F(EntityHitboxTest, LifeStealHealsTheOwnerOnEveryAppliedHit) {
    struct Case {
        const char* what;
        bool canHeal;
        float lifeSteal, hpBefore;
        bool refused;
        float hpAfter;
    };
    const Case cases[] = {
        {"landed hit: 2 x 1.5", true, 2.0f, 50.0f, false, 53.0f},
        {"refused hit heals too", true, 2.0f, 50.0f, true, 53.0f},
        {"healing stops at the maximum", true, 2.0f, 99.0f, false, 100.0f},
        {"negative life steal stops at 0", true, -100.0f, 50.0f, false, 0.0f},
        {"a hitbox that may not heal", false, 2.0f, 50.0f, false, 50.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EntityHitbox& hitbox = PullSwing(player());
        hitbox.DamageModifier = 1.5f;
        hitbox.canHealAttacker = c.canHeal;
        player().stats.LifeSteal = c.lifeSteal;
        player().stats.CurrentHP = c.hpBefore;
        Entity& victim = MakeEnemy();
        // A zero-damage hit leaves the victim invulnerable, so the one that follows is refused.
        if (c.refused) victim.TakeDamage(player(), 0.0f);
        const float victimHP = victim.stats.CurrentHP;
        hitbox.ApplyDamage(victim);
        EXPECT_FLOAT_EQ(player().stats.CurrentHP, c.hpAfter);
        EXPECT_EQ(victim.stats.CurrentHP < victimHP, !c.refused);
        // Five cases share two copies, so each hands its own back.
        pool().PoolObject(hitbox.gameObject());
    }
}

TEST_F(EntityHitboxTest, AHitboxWithoutAnOwnerCountsTheContactButDealsNothing) {
    // Pulled without stamping, so no entity owns it; healing is switched on below although there
    // is nobody to heal.
    GameObject* o = pool().PullObject("Swing");
    EntityHitbox& hitbox = *o->GetComponent<EntityHitbox>();
    hitbox.canHealAttacker = true;
    hitbox.hits = 1;
    Entity& victim = MakeEnemy();
    hitbox.ApplyDamage(victim);
    EXPECT_EQ(victim.stats.CurrentHP, 100.0f);
    EXPECT_FALSE(o->activeSelf()) << "its hit limit still applies";
}

TEST_F(EntityHitboxTest, FlickerTogglesTheColliderEveryHalfPeriod) {
    EntityHitbox& hitbox = PullSwing(player());
    Collider& collider = *hitbox.gameObject().GetComponent<Collider>();
    hitbox.flickerrate = 0.4f;
    // Starts the countdown with the rate just set; the pull stamped the hitbox before that.
    hitbox.Initalize();
    // Frames of 0.1 s count the half period of 0.2 s down exactly.
    std::vector<bool> enabled;
    for (int frame = 0; frame < 8; ++frame) {
        RunFrames(1, 0.1);
        enabled.push_back(collider.enabled());
    }
    // Toggles fall on frames 2, 4, 6 and 8. The last leaves the collider on, which is the state a
    // rate of 0 must then keep.
    EXPECT_EQ(enabled, (std::vector<bool>{true, false, false, true, true, false, false, true}));

    hitbox.flickerrate = 0.0f;
    RunFrames(10, 0.1);
    EXPECT_TRUE(collider.enabled()) << "a rate of 0 leaves the collider alone";
}

TEST_F(EntityHitboxTest, StampingKeepsAColliderTheFlickerLeftOff) {
    EntityHitbox& hitbox = PullSwing(player());
    Collider& collider = *hitbox.gameObject().GetComponent<Collider>();
    hitbox.flickerrate = 0.4f;
    hitbox.Initalize();
    RunFrames(2, 0.1);
    ASSERT_FALSE(collider.enabled());
    pool().PoolObject(hitbox.gameObject());
    // The object just returned waits behind the other copy, so this pull takes that one out of the
    // way.
    pool().PullObject("Swing");
    EntityHitbox& again = PullSwing(player());
    ASSERT_EQ(&again, &hitbox) << "two instances: the other one came out first";
    EXPECT_FALSE(collider.enabled()) << "stamping does not touch the collider";
    // The rate of 0.4 stays on the pooled object, so two frames of 0.1 s reach the next toggle.
    RunFrames(2, 0.1);
    EXPECT_TRUE(collider.enabled()) << "the next toggle, a half period after stamping";
}

TEST_F(EntityHitboxTest, StampingReachesOnlyActiveHitboxesAndTagsThemBySide) {
    struct Case {
        EntityType side;
        const char* tag;
        Color tint;
    };
    const Case cases[] = {
        {EntityType::Player, "Hitbox_Player", Color::cyan()},
        {EntityType::Enemy, "Hitbox_Enemy", Color::red()},
        {EntityType::Undefined, "Hitbox_Undefined", Color::green()},  // not tinted
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        GameObject& root = CreateGameObject("Area");
        GameObject& activeChild = CreateGameObject("Active", &root.transform());
        GameObject& inactiveChild = CreateGameObject("Inactive", &root.transform());
        inactiveChild.SetActive(false);
        std::vector<EntityHitbox*> boxes;
        std::vector<MeshRenderer*> renderers;
        for (GameObject* o : {&root, &activeChild, &inactiveChild}) {
            MeshRenderer& r = o->AddComponent<MeshRenderer>(PrimitiveMesh::Cube, Color::green());
            renderers.push_back(&r);
            boxes.push_back(&o->AddComponent<EntityHitbox>(&AddTrigger(*o),
                                                           std::vector<Ref<MeshRenderer>>{&r}));
        }
        Entity& owner = MakeEnemy();
        owner.Type = c.side;
        owner.AssignHitboxes(root);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(boxes[i]->entity.get(), &owner);
            EXPECT_EQ(boxes[i]->gameObject().tag, c.tag);
            EXPECT_EQ(renderers[i]->material().color, c.tint);
        }
        EXPECT_EQ(boxes[2]->entity.get(), nullptr) << "inactive hitboxes are not stamped";
        EXPECT_EQ(inactiveChild.tag, "Untagged");
        EXPECT_EQ(renderers[2]->material().color, Color::green());
    }
}

TEST_F(EntityHitboxTest, StampingStartsTheHitCountOver) {
    EntityHitbox& hitbox = PullSwing(player());
    hitbox.hits = 3;
    Entity& victim = MakeEnemy();
    hitbox.ApplyDamage(victim);
    hitbox.ApplyDamage(victim);
    // Stamped again after two of three hits: the two that follow would exceed the limit and return
    // the object if the count went on.
    player().AssignHitboxes(hitbox.gameObject());
    EXPECT_EQ(hitbox.DealtHits(), 0);
    hitbox.ApplyDamage(victim);
    hitbox.ApplyDamage(victim);
    EXPECT_TRUE(hitbox.gameObject().activeSelf()) << "two hits since the stamping";
}

}  // namespace
}  // namespace orvo::test
