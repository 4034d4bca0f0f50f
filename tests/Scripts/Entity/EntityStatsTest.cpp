/*
 * Checks the arithmetic of a stat block: adding, removing and copying blocks, plus the attack
 * cooldown formula. Block and Distinct build the inputs, and the tests apply one block to another
 * and compare the result with hand-computed values. The round-trip and copy tests share
 * ExpectCarriedFieldsEqual for the fields that plainly add up, while hit points and levels follow
 * their own rules and are checked apart. All expected numbers follow from the defaults pinned in
 * the first test or from values set in the test itself.
 */
#include <gtest/gtest.h>

#include "Scripts/Entity/EntityStats.h"

namespace orvo {
namespace {

EntityStats Block(float maxHP, float currentHP) {
    EntityStats s;
    s.MaxHP = maxHP;
    s.CurrentHP = currentHP;
    return s;
}

// Every field that add, remove and copy carry, with a distinct value each.
EntityStats Distinct(float base) {
    EntityStats s = Block(base, base);
    float* run[] = {&s.BaseDamage,     &s.HPRegeneration,  &s.LifeSteal,  &s.Armor,
                    &s.DamageIncrease, &s.CritChance,      &s.AttackRate, &s.AttackSpeed,
                    &s.AttackSize,     &s.MoveIncrease,    &s.Luck,       &s.InvincibleIncrease,
                    &s.DodgeChance,    &s.EXPRangeIncrease};
    float v = base;
    // Steps of 0.25 are exact in binary, so sums and differences of two such blocks carry no
    // rounding error. Distinct(40) gives BaseDamage 40.25, HPRegeneration 40.5 and so on up to
    // EXPRangeIncrease 43.5; two swapped fields would therefore show up.
    for (float* f : run) *f = (v += 0.25f);
    s.Range = static_cast<int>(base) + 3;
    s.Level = 7;
    s.AttackLevel = 9;
    return s;
}

// Leaves out CurrentHP, Level and AttackLevel, because adding clamps the first and copying refills
// it, and neither touches the levels. Callers must check those three themselves.
void ExpectCarriedFieldsEqual(const EntityStats& a, const EntityStats& b) {
    EXPECT_FLOAT_EQ(a.MaxHP, b.MaxHP);
    EXPECT_FLOAT_EQ(a.BaseDamage, b.BaseDamage);
    EXPECT_FLOAT_EQ(a.HPRegeneration, b.HPRegeneration);
    EXPECT_FLOAT_EQ(a.LifeSteal, b.LifeSteal);
    EXPECT_FLOAT_EQ(a.Armor, b.Armor);
    EXPECT_FLOAT_EQ(a.DamageIncrease, b.DamageIncrease);
    EXPECT_FLOAT_EQ(a.CritChance, b.CritChance);
    EXPECT_FLOAT_EQ(a.AttackRate, b.AttackRate);
    EXPECT_FLOAT_EQ(a.AttackSpeed, b.AttackSpeed);
    EXPECT_FLOAT_EQ(a.AttackSize, b.AttackSize);
    EXPECT_FLOAT_EQ(a.MoveIncrease, b.MoveIncrease);
    EXPECT_FLOAT_EQ(a.Luck, b.Luck);
    EXPECT_FLOAT_EQ(a.InvincibleIncrease, b.InvincibleIncrease);
    EXPECT_FLOAT_EQ(a.DodgeChance, b.DodgeChance);
    EXPECT_FLOAT_EQ(a.EXPRangeIncrease, b.EXPRangeIncrease);
    EXPECT_EQ(a.Range, b.Range);
}

TEST(EntityStatsTest, DefaultsOfANewBlock) {
    EntityStats s;
    EXPECT_EQ(s.Level, 1);
    EXPECT_EQ(s.AttackLevel, 1);
    EXPECT_FLOAT_EQ(s.MaxHP, 100.0f);
    EXPECT_FLOAT_EQ(s.CurrentHP, 100.0f);
    EXPECT_FLOAT_EQ(s.BaseDamage, 10.0f);
    EXPECT_EQ(s.HPRegeneration, 0.0f);
    EXPECT_EQ(s.DodgeChance, 0.0f);
    EXPECT_EQ(s.EXPRangeIncrease, 0.0f);
    EXPECT_EQ(s.Range, 0);
}

TEST(EntityStatsTest, HitPointClampsOfAddAndRemove) {
    struct Case {
        const char* what;
        bool add;
        float maxHP, currentHP, deltaMaxHP;
        float expectMax, expectCurrent;
    };
    // The two operations have different floors: adding a negative block may take HP to 0, removing
    // a block stops at 1. In the last two rows the maximum becomes 30.5 - 30 = 0.5. HP of 32
    // leaves 2, which is capped to 0.5, but HP of 30.5 leaves 0.5, which is lifted to 1 and not
    // capped afterwards.
    const Case cases[] = {
        {"gaining max HP heals by the same amount", true, 100, 80, 20, 120, 100},
        {"healing stops at the new maximum", true, 100, 100, 20, 120, 120},
        {"a negative block cannot take HP below 0", true, 100, 10, -50, 50, 0},
        {"a negative block caps HP at the new maximum", true, 100, 90, -50, 50, 40},
        {"removing never kills: 10 - 20 becomes 1", false, 120, 10, 20, 100, 1},
        {"removing caps HP at the new maximum", false, 120, 120, 20, 100, 100},
        {"max HP left at 0.5, HP - 30 of 1 or more: capped at 0.5", false, 30.5f, 32, 30, 0.5f,
         0.5f},
        {"max HP left at 0.5, HP - 30 below 1: lifted to 1, above the maximum", false, 30.5f, 30.5f,
         30, 0.5f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EntityStats s = Block(c.maxHP, c.currentHP);
        EntityStats delta = Block(c.deltaMaxHP, 12345.0f);  // its CurrentHP plays no part
        c.add ? s.AddStats(delta) : s.RemoveStats(delta);
        EXPECT_FLOAT_EQ(s.MaxHP, c.expectMax);
        EXPECT_FLOAT_EQ(s.CurrentHP, c.expectCurrent);
    }
}

TEST(EntityStatsTest, AddThenRemoveRestoresEveryCarriedField) {
    EntityStats s = Distinct(40.0f);
    // Starting below the maximum of 40 keeps both clamps out of play: 30 + 10 = 40 under the new
    // maximum of 50, then 40 - 10 = 30.
    s.CurrentHP = 30.0f;
    const EntityStats before = s;
    EntityStats boost = Distinct(10.0f);
    s.AddStats(boost);
    EXPECT_FLOAT_EQ(s.BaseDamage, before.BaseDamage + boost.BaseDamage);
    EXPECT_FLOAT_EQ(s.EXPRangeIncrease, before.EXPRangeIncrease + boost.EXPRangeIncrease);
    EXPECT_EQ(s.Range, before.Range + boost.Range);
    s.RemoveStats(boost);
    ExpectCarriedFieldsEqual(s, before);
    EXPECT_EQ(s.Level, 7) << "level is untouched";
    EXPECT_EQ(s.AttackLevel, 9);
    EXPECT_FLOAT_EQ(s.CurrentHP, 30.0f) << "30 + 50 capped at 50, then 50 - 10";
}

TEST(EntityStatsTest, CopyRefillsHitPointsAndKeepsLevels) {
    EntityStats s = Distinct(40.0f);
    EntityStats source = Distinct(100.0f);
    source.CurrentHP = 5.0f;
    // Distinct gives both blocks the same levels, so the source needs other ones here; otherwise a
    // copy that overwrote the levels would go unnoticed.
    source.Level = 30;
    source.AttackLevel = 31;
    s.CopyStats(source);
    ExpectCarriedFieldsEqual(s, source);
    EXPECT_FLOAT_EQ(s.CurrentHP, 100.0f) << "the source's maximum, not its current HP";
    EXPECT_EQ(s.Level, 7);
    EXPECT_EQ(s.AttackLevel, 9);
}

TEST(EntityStatsTest, AttackCooldownIsDividedByOnePlusAttackRate) {
    struct Case {
        float rate, initial, expected;
    };
    // Rate 0.5 gives 1.0 / 1.5 = 2/3, rate 0 leaves 1.2 alone, and rate 1 halves 0.5 to 0.25.
    for (Case c :
         {Case{0.5f, 1.0f, 2.0f / 3.0f}, Case{0.0f, 1.2f, 1.2f}, Case{1.0f, 0.5f, 0.25f}}) {
        EntityStats s;
        s.AttackRate = c.rate;
        EXPECT_FLOAT_EQ(s.GetAttackCooldown(c.initial), c.expected) << "rate " << c.rate;
    }
}

}  // namespace
}  // namespace orvo
