/*
 * Checks that a StatBoost adds its block of stats once for each gain and removes it once for each
 * take-back, with current HP following a change of maximum HP. Every block starts from NoChange,
 * so only the fields a test sets should move. Expected values are mostly taken relative to a copy
 * of the stats made before the first Apply.
 */
#include <gtest/gtest.h>

#include "Scripts/Upgrades/StatBoost.h"
#include "support/GameFixture.h"

namespace orvo::test {
namespace {

class StatBoostTest : public GameTest {
  protected:
    static EntityStats Block() {
        EntityStats b = StatBoost::NoChange();
        b.MaxHP = 20.0f;
        b.BaseDamage = 5.0f;
        b.Armor = 0.25f;
        b.Range = 1;
        return b;
    }
    Entity& target() { return playerEntity(); }
};

TEST_F(StatBoostTest, MaximumHPGainedRaisesCurrentHPByTheSameAmount) {
    struct Case {
        float current, max, boost;
        float expectedCurrent, expectedMax;
    };
    // In the last case 30 - 40 would be -10, so current HP stops at 0 while the maximum still
    // drops to 60.
    const Case cases[] = {
        {50.0f, 100.0f, 20.0f, 70.0f, 120.0f},
        {100.0f, 100.0f, 20.0f, 120.0f, 120.0f},
        {30.0f, 100.0f, -40.0f, 0.0f, 60.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " of " << c.max << " + " << c.boost);
        Entity& e = target();
        // The same entity serves all cases, so both HP values are set outright before each boost.
        e.stats.MaxHP = c.max;
        e.stats.CurrentHP = c.current;
        EntityStats block = StatBoost::NoChange();
        block.MaxHP = c.boost;
        StatBoost(block).Apply(e);
        EXPECT_FLOAT_EQ(e.stats.CurrentHP, c.expectedCurrent);
        EXPECT_FLOAT_EQ(e.stats.MaxHP, c.expectedMax);
    }
}

TEST_F(StatBoostTest, EachGainAddsTheBlockOnceAndEachTakeBackRemovesOne) {
    Entity& e = target();
    EntityStats start = e.stats;
    StatBoost boost(Block());
    boost.Apply(e);
    boost.Apply(e);
    ASSERT_EQ(e.Upgrades.size(), 1u);
    EXPECT_EQ(e.Upgrades[0].Stack, 2);
    EXPECT_FLOAT_EQ(e.stats.MaxHP, start.MaxHP + 40.0f);
    EXPECT_FLOAT_EQ(e.stats.BaseDamage, start.BaseDamage + 10.0f);
    // Compared as a plain number, unlike the other stats: two gains of 0.25 give 0.5 only when the
    // entity starts with no armor.
    EXPECT_FLOAT_EQ(e.stats.Armor, 0.5f);
    EXPECT_EQ(e.stats.Range, start.Range + 2);

    // The stack of 2 is passed along, so a proc that applied the block again would change
    // BaseDamage.
    boost.Proc(e, 2);
    EXPECT_FLOAT_EQ(e.stats.BaseDamage, start.BaseDamage + 10.0f) << "procs do nothing";

    boost.Unapply(e);
    EXPECT_EQ(e.Upgrades[0].Stack, 1);
    EXPECT_FLOAT_EQ(e.stats.MaxHP, start.MaxHP + 20.0f);
    EXPECT_FLOAT_EQ(e.stats.BaseDamage, start.BaseDamage + 5.0f);
    EXPECT_FLOAT_EQ(e.stats.Armor, 0.25f);
    boost.Unapply(e);
    EXPECT_TRUE(e.Upgrades.empty());
    EXPECT_FLOAT_EQ(e.stats.MaxHP, start.MaxHP);
    EXPECT_FLOAT_EQ(e.stats.BaseDamage, start.BaseDamage);
    EXPECT_EQ(e.stats.Range, start.Range);
}

TEST_F(StatBoostTest, TakingBackABoostNeverGainedLeavesTheStatsAlone) {
    Entity& e = target();
    StatBoost owned(Block());
    // Both boosts hold equal blocks, which shows that ownership goes by the upgrade object itself
    // and not by its contents.
    StatBoost other(Block());
    owned.Apply(e);
    EntityStats before = e.stats;
    other.Unapply(e);
    EXPECT_FLOAT_EQ(e.stats.MaxHP, before.MaxHP);
    EXPECT_FLOAT_EQ(e.stats.BaseDamage, before.BaseDamage);
    EXPECT_EQ(e.Upgrades.size(), 1u);
}

TEST_F(StatBoostTest, AnUnauthoredBoostAddsNothing) {
    Entity& e = target();
    EntityStats before = e.stats;
    StatBoost().Apply(e);
    EXPECT_FLOAT_EQ(e.stats.MaxHP, before.MaxHP);
    EXPECT_FLOAT_EQ(e.stats.CurrentHP, before.CurrentHP);
    EXPECT_FLOAT_EQ(e.stats.BaseDamage, before.BaseDamage);
    EXPECT_EQ(e.stats.Range, before.Range);
}

}  // namespace
}  // namespace orvo::test
