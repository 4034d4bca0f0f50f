/*
 * Checks random ranges by drawing from them: float ranges come close to both ends, integer ranges
 * stop short of the upper one, and reseeding replays the sequence. The generator is used through
 * static calls, so tests that depend on its state seed it first.
 */
#include <gtest/gtest.h>

#include "platform/core/Random.h"

namespace orvo::test {
namespace {

TEST(RandomTest, FloatRangeIncludesBothEnds) {
    Random::InitState(1);
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 200000; ++i) {
        float v = Random::Range(0.7f, 1.3f);
        ASSERT_GE(v, 0.7f);
        ASSERT_LE(v, 1.3f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 0.70001f);
    EXPECT_GT(hi, 1.29999f);
}

TEST(RandomTest, IntegerRangeNeverReturnsItsUpperEnd) {
    Random::InitState(2);
    int seen[3] = {0, 0, 0};
    for (int i = 0; i < 3000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        ++seen[v];
    }
    // An even split gives about 1000 of each value, so 800 leaves room for chance.
    for (int n : seen) EXPECT_GT(n, 800);
}

TEST(RandomTest, EmptyIntegerRangeYieldsItsLowerEnd) {
    EXPECT_EQ(Random::Range(0, 0), 0);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(RandomTest, SeedingRepeatsTheSequence) {
    Random::InitState(99);
    float a = Random::Range(0.0f, 1.0f);
    int b = Random::Range(0, 1000);
    Random::InitState(99);
    EXPECT_EQ(Random::Range(0.0f, 1.0f), a);
    EXPECT_EQ(Random::Range(0, 1000), b);
}

}  // namespace
}  // namespace orvo::test
