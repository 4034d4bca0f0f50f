/*
 * Checks how a shield with a trigger collider treats whatever enters it: a hitbox marked
 * deflectable is taken out of play and returned to its pool, and other colliders pass. The tests
 * pull one shield, hand it a collider by calling OnTriggerEnter directly, then read its counter,
 * the sound plays and the floating label. No physics step is involved, so a contact happens
 * exactly when the test makes one.
 */
#include <gtest/gtest.h>

#include "Scripts/Entity/EntityHitbox.h"
#include "Scripts/Misc/ProjectileDeflector.h"
#include "platform/physics/Collider.h"
#include "support/CombatFixture.h"

namespace orvo::test {
namespace {

class ProjectileDeflectorTest : public CombatTest {
  protected:
    void AddTemplates() override {
        Template shield;
        shield.name = "Shield";
        shield.build = [](GameObject& o) {
            AddTrigger(o);
            o.AddComponent<ProjectileDeflector>();
        };
        AddPooled(std::move(shield), 1);
        for (const char* name : {"Arrow", "Rock"}) {
            Template projectile;
            projectile.name = name;
            bool deflectable = std::string_view(name) == "Arrow";
            // The flag is captured by value because the template keeps this function after the
            // loop variable is gone.
            projectile.build = [deflectable](GameObject& o) {
                o.AddComponent<EntityHitbox>(&AddTrigger(o)).Deflectable = deflectable;
            };
            AddPooled(std::move(projectile), 4);
        }
    }

    ProjectileDeflector& PullShield(Vector3 at) {
        GameObject* o = pool().PullObject("Shield");
        EXPECT_NE(o, nullptr);
        o->transform().SetPosition(at);
        return *o->GetComponent<ProjectileDeflector>();
    }
    // A projectile of `kind` entering the shield's trigger.
    GameObject& Shoot(ProjectileDeflector& shield, const char* kind) {
        GameObject* p = pool().PullObject(kind);
        EXPECT_NE(p, nullptr);
        shield.OnTriggerEnter(*p->GetComponent<Collider>());
        return *p;
    }
};

TEST_F(ProjectileDeflectorTest, ADestructibleShieldCountsDownAndBreaksOnTheThird) {
    ProjectileDeflector& shield = PullShield({4, 0, 1});
    const char* expected[] = {"BLOCKED! (2 Left)", "BLOCKED! (1 Left)", "SHIELD BROKEN!"};
    // The counter starts at 3, so the contacts leave 2, 1 and 0, and the label for 0 is the broken
    // text.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i]);
        EXPECT_TRUE(shield.gameObject().activeSelf());
        GameObject& arrow = Shoot(shield, "Arrow");
        EXPECT_FALSE(arrow.activeSelf()) << "swallowed: back in the pool";
        DamageNumber* label = ShownNumbers().back();
        EXPECT_EQ(label->Numb->text, expected[i]);
        EXPECT_EQ(label->Numb->color, Color::cyan());
        Vector3 at = label->transform().position();
        // The shield stands at x = 4, and the label may land up to a quarter unit to either side,
        // so x is checked as a range while y and z are exact.
        EXPECT_GE(at.x, 3.75f);
        EXPECT_LE(at.x, 4.25f);
        EXPECT_FLOAT_EQ(at.y, 2.0f);
        EXPECT_FLOAT_EQ(at.z, 1.0f);
        EXPECT_EQ(PlaysOf(13), i + 1);
    }
    EXPECT_FALSE(shield.gameObject().activeSelf()) << "the broken shield goes back to the pool";
    EXPECT_EQ(pool().WaitingCount("Shield"), 1);
}

TEST_F(ProjectileDeflectorTest, OnlyDeflectableHitboxesAreSwallowed) {
    ProjectileDeflector& shield = PullShield({});
    GameObject& rock = Shoot(shield, "Rock");
    EXPECT_TRUE(rock.activeSelf());
    // This object has a collider but no EntityHitbox, so the handler has to cope with the
    // component being absent.
    GameObject& plain = CreateGameObject("Plain");
    shield.OnTriggerEnter(AddTrigger(plain));
    EXPECT_TRUE(plain.activeSelf());
    EXPECT_EQ(shield.Deflects, 3);
    EXPECT_EQ(PlaysOf(13), 0);

    GameObject& enemyArrow = *pool().PullObject("Arrow");
    MakeEnemy().AssignHitboxes(enemyArrow);
    shield.OnTriggerEnter(*enemyArrow.GetComponent<Collider>());
    EXPECT_FALSE(enemyArrow.activeSelf()) << "either side's projectiles are swallowed";
}

TEST_F(ProjectileDeflectorTest, AnIndestructibleShieldSwallowsSilentlyWithoutLimit) {
    ProjectileDeflector& shield = PullShield({});
    shield.Destructable = false;
    // Ten arrows can come from a pool of four only because each one is back before the next pull.
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(Shoot(shield, "Arrow").activeSelf());
    EXPECT_EQ(shield.Deflects, 3);
    EXPECT_EQ(PlaysOf(13), 0);
    EXPECT_TRUE(ShownNumbers().empty());
    EXPECT_TRUE(shield.gameObject().activeSelf());
}

TEST_F(ProjectileDeflectorTest, WithoutALabelTheShieldWaitsForTheNextContactToBreak) {
    ProjectileDeflector& shield = PullShield({});
    shield.Deflects = 1;
    // Pulling until null empties the label pool, so the next contact finds no label to show.
    std::vector<GameObject*> held;
    while (GameObject* n = pool().PullObject("DamageNumber")) held.push_back(n);
    Shoot(shield, "Arrow");
    // The contact still counts down and still swallows; only the break is held back.
    EXPECT_EQ(shield.Deflects, 0);
    EXPECT_TRUE(shield.gameObject().activeSelf()) << "no label, no break";
    // This is now the one label waiting, so the shield has to pick it up on the next contact.
    pool().PoolObject(*held.front());
    Shoot(shield, "Arrow");
    // The count went 1, 0, -1, so the break cannot depend on meeting exactly 0.
    EXPECT_EQ(shield.Deflects, -1);
    EXPECT_EQ(held.front()->GetComponent<DamageNumber>()->Numb->text, "SHIELD BROKEN!");
    EXPECT_FALSE(shield.gameObject().activeSelf());
}

}  // namespace
}  // namespace orvo::test
