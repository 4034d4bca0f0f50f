/*
 * Pins the skill points a run earns to a table of reference values, and checks that working out
 * the award is separate from paying it. The amount depends on the current loop's time plus that of
 * earlier loops, and stops growing once the run is long enough.
 */
#include <gtest/gtest.h>

#include "support/GameFixture.h"

namespace orvo::test {
namespace {

struct AwardCase {
    float currentTime;
    float previousTime;
    int award;
};

class SkillPointAward : public GameTest, public ::testing::WithParamInterface<AwardCase> {};

TEST_P(SkillPointAward, FollowsTheReferenceValues) {
    const AwardCase& c = GetParam();
    game().currentTime = c.currentTime;
    game().previousTime = c.previousTime;
    playerData().SkillPoints = 40;
    EXPECT_EQ(playerData().GetAwardedSkillPointAmount(), c.award);
    EXPECT_EQ(playerData().SkillPoints, 40) << "computing the award changes nothing";
    playerData().AwardSkillPoints();
    EXPECT_EQ(playerData().SkillPoints, 40 + c.award);
}

// Only the sum of the two times counts: 300 + 300 pays 1779, the same as a single loop of 600.
// From 1500 seconds on the award stays at 9459, so 5000 pays no more.
INSTANTIATE_TEST_SUITE_P(
    Reference, SkillPointAward,
    ::testing::Values(AwardCase{0, 0, 0}, AwardCase{30, 0, 0}, AwardCase{59, 0, 9},
                      AwardCase{60, 0, 9}, AwardCase{90, 0, 21}, AwardCase{120, 0, 42},
                      AwardCase{180, 0, 114}, AwardCase{300, 0, 378}, AwardCase{600, 0, 1779},
                      AwardCase{900, 0, 4032}, AwardCase{1200, 0, 6726}, AwardCase{1500, 0, 9459},
                      AwardCase{5000, 0, 9459},
                      // A looped run: 10 minutes in the second loop after 20 in the first.
                      AwardCase{600, 1200, 9459}, AwardCase{300, 300, 1779},
                      // A clock that could only come from a fault still awards nothing.
                      AwardCase{-50, 0, 0}));

// Only 647 points fit below the 32-bit maximum, so adding 9459 must be held there instead of
// overflowing.
TEST_F(GameTest, AnAwardOnAlmostEveryPointStopsAtTheLargestCount) {
    game().currentTime = 1500;
    playerData().SkillPoints = 2147483000;
    playerData().AwardSkillPoints();
    EXPECT_EQ(playerData().SkillPoints, 2147483647);
}

}  // namespace
}  // namespace orvo::test
