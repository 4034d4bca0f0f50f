/*
 * Checks when pickups drift towards the player, when touching one collects it, what each kind
 * grants, and how vases break into drops. Most tests call OnTriggerEnter directly with a chosen
 * collider, so the result depends on that collider's tag and the game state and not on physics.
 * Drift is checked by running frames. Loose creates a pickup outside the pool for checks of
 * movement or amounts, while Spawn takes one from the pool where its return matters.
 */
#include <gtest/gtest.h>

#include "Scripts/Entity/CombatTags.h"
#include "Scripts/HeartDrop.h"
#include "Scripts/Misc/ExpDrop.h"
#include "Scripts/Misc/PickupRules.h"
#include "Scripts/SkillPointDrop.h"
#include "Scripts/Vase.h"
#include "platform/physics/SphereCollider.h"
#include "support/EnemyFixture.h"

namespace orvo::test {
namespace {

// The pickups of the enemy screen, touched by the player's collider (tagged "Player") or by a
// stand-in of another tag.
class PickupTest : public EnemyTest {
  protected:
    void SetUp() override {
        EnemyTest::SetUp();
        GameObject& body = *player().EntityObject;
        // The tag is what lets the touch count as the player's; the second collider lacks it and
        // serves as the counterexample.
        body.tag = std::string(CombatTags::Player);
        playerCollider_ = &body.AddComponent<SphereCollider>();
        GameObject& other = CreateGameObject("Prop");
        otherCollider_ = &other.AddComponent<SphereCollider>();
        player().stats.MaxHP = 100.0f;
        player().stats.CurrentHP = 100.0f;
    }
    // A bare pickup of kind T at `at` (not pooled).
    template <class T>
    T& Loose(Vector3 at) {
        // Placed before the component is added, and far enough out in the collection tests, at
        // about 7 units, that no drift interferes.
        GameObject& o = CreateGameObject("Loose");
        o.transform().SetPosition(at);
        return o.AddComponent<T>();
    }

    Collider* playerCollider_ = nullptr;
    Collider* otherCollider_ = nullptr;
};

TEST_F(PickupTest, PickupsDriftOnlyFromStrictlyInsideTheirRadius) {
    // The rows fit a base radius times one plus the range increase: 3 becomes 6 for experience,
    // 1.5 becomes 3 for a heart. Each pair tests just inside and exactly on the edge, where
    // nothing moves.
    struct Case {
        const char* kind;
        float rangeIncrease;
        float distance;
        bool drifts;
    };
    const Case cases[] = {
        {"exp", 0, 2.99f, true},   {"exp", 0, 3.0f, false},   {"heart", 0, 1.49f, true},
        {"heart", 0, 1.5f, false}, {"skill", 0, 1.49f, true}, {"skill", 0, 1.5f, false},
        {"exp", 1, 5.99f, true},   {"exp", 1, 6.0f, false},   {"heart", 1, 2.99f, true},
        {"heart", 1, 3.0f, false},
    };
    for (const Case& c : cases) {
        player().stats.EXPRangeIncrease = c.rangeIncrease;
        Vector3 at{c.distance, 0, 0};
        Component* pickup = nullptr;
        // Wrapping the name in a string_view compares the text; comparing the bare pointers would
        // not.
        if (std::string_view(c.kind) == "exp") pickup = &Loose<ExpDrop>(at);
        if (std::string_view(c.kind) == "heart") pickup = &Loose<HeartDrop>(at);
        if (std::string_view(c.kind) == "skill") pickup = &Loose<SkillPointDrop>(at);
        RunFrames(1, 0.01);
        float moved = c.distance - pickup->transform().position().x;
        // One frame of 0.01 s moves a drifting pickup 0.15, which is a speed of 15 units per
        // second.
        EXPECT_NEAR(moved, c.drifts ? 0.15f : 0.0f, 1e-4f)
            << c.kind << " at " << c.distance << ", range increase " << c.rangeIncrease;
        Destroy(pickup->gameObject());
    }
}

TEST_F(PickupTest, ADriftingPickupLandsExactlyOnThePlayerWhenCloserThanAStep) {
    // The distance is about 0.22 and a step of 0.02 s would cover 0.3, so the move has to stop at
    // the target instead of overshooting it.
    ExpDrop& gem = Loose<ExpDrop>({0.1f, 0.2f, 0});
    RunFrames(1, 0.02);
    EXPECT_EQ(gem.transform().position(), Vector3(0, 0, 0));
}

TEST_F(PickupTest, PickupsStandStillDuringTheChoiceAndAfterTheBossDies) {
    // At distance 2 the gem lies inside the radius of 3 and would drift at once, so standing still
    // is due to the state alone.
    ExpDrop& gem = Loose<ExpDrop>({2, 0, 0});
    ui().menuState = MenuState::UPGRADESELECT;
    RunFrames(3, 0.02);
    EXPECT_FLOAT_EQ(gem.transform().position().x, 2.0f);
    // The menu state is changed as well, so the second half tests the boss flag and not the open
    // choice.
    ui().menuState = MenuState::IDLE;
    game().BossKilled = true;
    RunFrames(3, 0.02);
    EXPECT_FLOAT_EQ(gem.transform().position().x, 2.0f);
}

TEST_F(PickupTest, CollectionNeedsThePlayerAliveNoChoiceOpenAndTheBossAlive) {
    struct Case {
        const char* what;
        bool byPlayer;
        MenuState state;
        bool playerDead;
        bool bossKilled;
        bool collected;
    };
    // The first row is the one that collects; each of the others breaks one of the conditions and
    // must leave experience, sound and gem as they were.
    const Case cases[] = {
        {"the player touches it", true, MenuState::GAMEPLAY, false, false, true},
        {"something else touches it", false, MenuState::GAMEPLAY, false, false, false},
        {"the choice is open", true, MenuState::UPGRADESELECT, false, false, false},
        {"the player is dead", true, MenuState::DEAD, true, false, false},
        {"the boss is dead", true, MenuState::GAMEPLAY, false, true, false},
    };
    for (const Case& c : cases) {
        ui().menuState = c.state;
        player().Dead = c.playerDead;
        game().BossKilled = c.bossKilled;
        // Experience and sounds add up over the cases, so each check uses the difference from
        // here.
        int exp = playerData().EXP;
        int sounds = PlaysOf(PickupRules::kPickupSound);
        GameObject& gem = Spawn("Exp", {5, 0, 5});
        Get<ExpDrop>(gem).OnTriggerEnter(c.byPlayer ? *playerCollider_ : *otherCollider_);
        EXPECT_EQ(!gem.activeSelf(), c.collected) << c.what;
        EXPECT_EQ(playerData().EXP - exp, c.collected ? 1 : 0) << c.what;
        EXPECT_EQ(PlaysOf(PickupRules::kPickupSound) - sounds, c.collected ? 1 : 0) << c.what;
        // An uncollected gem is given back by hand, so it is not left lying there for the next
        // case.
        if (gem.activeSelf()) pool().PoolObject(gem);
    }
}

TEST_F(PickupTest, APickupTouchedDuringTheChoiceCanBeCollectedAfterwards) {
    GameObject& gem = Spawn("Exp", {5, 0, 5});
    ui().menuState = MenuState::UPGRADESELECT;
    // A refused touch must leave the gem active and still collectable, which the second touch
    // confirms.
    Get<ExpDrop>(gem).OnTriggerEnter(*playerCollider_);
    EXPECT_TRUE(gem.activeSelf());
    ui().menuState = MenuState::GAMEPLAY;
    Get<ExpDrop>(gem).OnTriggerEnter(*playerCollider_);
    EXPECT_FALSE(gem.activeSelf());
}

TEST_F(PickupTest, ExperienceGrowsWithTheLoops) {
    for (int loops : {0, 1, 2}) {
        game().Loops = loops;
        playerData().EXP = 0;
        // The high threshold keeps the gain from reaching a level-up. The amounts are then 2, 4
        // and 6 for 0, 1 and 2 loops.
        playerData().NextLevelUp = 1000;
        ExpDrop& gem = Loose<ExpDrop>({5, 0, 5});
        gem.Amount = 2;
        gem.OnTriggerEnter(*playerCollider_);
        EXPECT_EQ(playerData().EXP, 2 * (loops + 1)) << loops << " loops";
    }
}

TEST_F(PickupTest, AHeartHealsATenthOfMaximumHealthWithoutOverflowing) {
    struct Case {
        float before, after;
    };
    // A tenth of 100 is 10: 50 rises to 60, while 95 would reach 105 and is held at 100.
    for (Case c : {Case{50, 60}, Case{95, 100}, Case{100, 100}}) {
        player().stats.CurrentHP = c.before;
        HeartDrop& heart = Loose<HeartDrop>({5, 0, 5});
        EXPECT_FLOAT_EQ(heart.HealAmount, 0.1f);
        heart.OnTriggerEnter(*playerCollider_);
        EXPECT_FLOAT_EQ(player().stats.CurrentHP, c.after) << "from " << c.before;
    }
}

TEST_F(PickupTest, SkillPointsGrowWithTheTotalRunTimeAndRoundHalvesToEven) {
    struct Case {
        float r, totalTime;
        int award;
    };
    // The rows fit r times a tenth of the seconds, with that factor kept between 1 and 120. So 2
    // at 60 s gives 2 * 6 = 12, and 4 at 1800 s gives 4 * 120 = 480, not 720. At 5 s the factor is
    // 1, which leaves the rounding visible: 2.5 becomes 2 and 3.5 becomes 4.
    const Case cases[] = {
        {2.5f, 5.0f, 2},   {3.5f, 5.0f, 4},   {2.0f, 0.0f, 2},
        {4.0f, 9.0f, 4},   {2.0f, 60.0f, 12}, {4.0f, 60.0f, 24},
        {2.0f, 1200, 240}, {4.0f, 1800, 480}, {3.0f, 1800.0f, 360},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SkillPointDrop::AwardFor(c.r, c.totalTime), c.award)
            << c.r << " at " << c.totalTime;
    }
}

TEST_F(PickupTest, ASkillPointPickupGrantsByTheRunTimeAndShowsTheAmountOverThePlayer) {
    game().currentTime = 600.0f;
    game().previousTime = 1200.0f;  // 30 minutes over all loops
    playerData().SkillPoints = 0;
    SkillPointDrop& coin = Loose<SkillPointDrop>({5, 0, 5});
    coin.OnTriggerEnter(*playerCollider_);
    int points = playerData().SkillPoints;
    // The clocks of this loop and the earlier ones add up to 1800 s, where the factor is 120. The
    // bounds match a random base between 2 and 4.
    EXPECT_GE(points, 240);
    EXPECT_LE(points, 480);
    std::vector<DamageNumber*> shown = ShownNumbers();
    ASSERT_EQ(shown.size(), 1u);
    // Builds the expected text from the amount actually granted, for instance +240SP, because that
    // amount is random.
    std::string label = std::to_string(points);
    label.insert(0, 1, '+');
    label.append("SP");
    EXPECT_EQ(shown.front()->Numb->text, label);
    EXPECT_EQ(shown.front()->Numb->color, Color(0, 1, 0.5f, 1));
    EXPECT_EQ(shown.front()->transform().position(), Vector3(0, 2, 0));

    // Pulled copies stay out, so the loop ends once the pool has none left and the next pickup
    // cannot show a label.
    while (pool().PullObject("DamageNumber")) {
    }
    SkillPointDrop& second = Loose<SkillPointDrop>({5, 0, 5});
    second.OnTriggerEnter(*playerCollider_);
    EXPECT_GT(playerData().SkillPoints, points) << "granted even without a label";
}

TEST_F(PickupTest, AnyPlayerHitboxBreaksAVaseIntoOneOfItsDropsEvenDuringTheChoice) {
    // Unlike the pickups above, a vase does not wait for the choice to close.
    ui().menuState = MenuState::UPGRADESELECT;
    GameObject& vase = Spawn("Vase", {3, 0, 4});
    Get<Vase>(vase).OnTriggerEnter(*otherCollider_);
    EXPECT_TRUE(vase.activeSelf()) << "only player hitboxes break it";
    EntityHitbox& swing = PlayerHitbox();
    Get<Vase>(vase).OnTriggerEnter(*swing.gameObject().GetComponent<Collider>());
    EXPECT_FALSE(vase.activeSelf());
    // Which of the two drops appears is random, so both kinds are gathered and exactly one is
    // expected in total.
    std::vector<GameObject*> drops = Active("Exp");
    std::vector<GameObject*> hearts = Active("Heart");
    drops.insert(drops.end(), hearts.begin(), hearts.end());
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops.front()->transform().position(), Vector3(3, 0, 4));
}

TEST_F(PickupTest, EachOfTwoVaseDropsComesHalfTheTime) {
    EntityHitbox& swing = PlayerHitbox();
    Collider& hit = *swing.gameObject().GetComponent<Collider>();
    int hearts = 0;
    const int breaks = 2000;
    for (int i = 0; i < breaks; ++i) {
        GameObject& vase = Spawn("Vase", {3, 0, 4});
        Get<Vase>(vase).OnTriggerEnter(hit);
        // Drops go back to the pool after each break. Otherwise the pools would run dry and later
        // breaks would yield nothing, which would spoil the ratio.
        for (GameObject* o : Active("Heart")) {
            ++hearts;
            pool().PoolObject(*o);
        }
        for (GameObject* o : Active("Exp")) pool().PoolObject(*o);
    }
    // With 2000 breaks the standard deviation is about 0.011, so 0.04 leaves room for chance but
    // not for a clear bias.
    EXPECT_NEAR(static_cast<float>(hearts) / breaks, 0.5f, 0.04f);
}

TEST_F(PickupTest, AVaseWhoseDropIsOutStillBreaks) {
    // Both kinds are emptied, so whichever drop is picked has no copy to give.
    while (pool().PullObject("Exp")) {
    }
    while (pool().PullObject("Heart")) {
    }
    GameObject& vase = Spawn("Vase", {3, 0, 4});
    EntityHitbox& swing = PlayerHitbox();
    Get<Vase>(vase).OnTriggerEnter(*swing.gameObject().GetComponent<Collider>());
    EXPECT_FALSE(vase.activeSelf());
    // The broken vase is counted among the waiting copies again, so a missing drop does not keep
    // it from returning.
    EXPECT_EQ(pool().WaitingCount("Vase"), 2);
}

}  // namespace
}  // namespace orvo::test
