/*
 * Checks a heal that takes effect once, at the moment it is applied, and leaves no entry in the
 * entity's upgrade list.
 */
#include <gtest/gtest.h>

#include "Scripts/Upgrades/HealthItem.h"
#include "support/GameFixture.h"

namespace orvo::test {
namespace {

using HealthItemTest = GameTest;

TEST_F(HealthItemTest, HealsAFractionOfMaximumHPUpToTheMaximum) {
    struct Case {
        float amount, current, max, expected;
    };
    // The amount is a share of the maximum, not of the current value: 20 of 200 by 0.5 gives 20 +
    // 100 = 120. 90 of 100 by 0.25 would reach 115 and stops at 100.
    const Case cases[] = {
        {0.25f, 90.0f, 100.0f, 100.0f},
        {0.25f, 10.0f, 100.0f, 35.0f},
        {0.25f, 100.0f, 100.0f, 100.0f},
        {0.5f, 20.0f, 200.0f, 120.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " of " << c.max << " by " << c.amount);
        Entity& e = playerEntity();
        e.stats.MaxHP = c.max;
        e.stats.CurrentHP = c.current;
        HealthItem(c.amount).Apply(e);
        EXPECT_FLOAT_EQ(e.stats.CurrentHP, c.expected);
        EXPECT_FLOAT_EQ(e.stats.MaxHP, c.max);
    }
}

TEST_F(HealthItemTest, IsNeverListedSoItCanBeTakenAgainAndNeverProcs) {
    HealthItem heal;
    heal.ProcCondition = Upgrade::ProcType::OnAttack;
    Entity& e = playerEntity();
    e.stats.CurrentHP = 10.0f;
    heal.Apply(e);
    heal.Apply(e);
    EXPECT_TRUE(e.Upgrades.empty());
    // The default amount is a quarter of the maximum, so two heals give 10 + 25 + 25 = 60.
    EXPECT_FLOAT_EQ(e.stats.CurrentHP, 60.0f);
    heal.Unapply(e);
    EXPECT_FLOAT_EQ(e.stats.CurrentHP, 60.0f) << "nothing to take back";
}

}  // namespace
}  // namespace orvo::test
