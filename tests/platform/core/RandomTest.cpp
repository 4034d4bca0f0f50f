/*
 * Pins down the seeded random source: which ends a range includes, what an empty range gives, and
 * that the seed alone fixes the sequence. The generator is shared static state, so the tests that
 * depend on the sequence call InitState first.
 */
#include <gtest/gtest.h>

#include "platform/core/Random.h"

namespace orvo::test {
namespace {

TEST(RandomTest, FloatRangeIncludesBothEnds) {
    Random::InitState(1);
    // The starting values fail both final checks (1.0 is above 0.70001, 0.0 is below 1.29999), so
    // only real draws near the ends can satisfy them.
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 200000; ++i) {
        float v = Random::Range(0.7f, 1.3f);
        ASSERT_GE(v, 0.7f);
        ASSERT_LE(v, 1.3f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    // 200000 draws over a width of 0.6 lie about 0.000003 apart, so roughly three are expected
    // within 0.00001 of each end.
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
        // The asserts above leave the test before a bad value could index outside the three slots.
        ++seen[v];
    }
    // An even draw gives about 1000 of each value; 800 leaves room for chance.
    for (int n : seen) EXPECT_GT(n, 800);
}

TEST(RandomTest, EmptyIntegerRangeYieldsItsLowerEnd) {
    EXPECT_EQ(Random::Range(0, 0), 0);
    EXPECT_EQ(Random::Range(5, 5), 5);
    // A reversed range counts as empty and yields its first argument, not the smaller one.
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(RandomTest, SeedingRepeatsTheSequence) {
    Random::InitState(99);
    float a = Random::Range(0.0f, 1.0f);
    int b = Random::Range(0, 1000);
    Random::InitState(99);
    // The draws are repeated in their first order, float and then integer.
    EXPECT_EQ(Random::Range(0.0f, 1.0f), a);
    EXPECT_EQ(Random::Range(0, 1000), b);
}

// A seed must give the same game on every build, whatever the standard library (the browser
// build's libc++ draws integers differently from GCC's).
TEST(RandomTest, IntegerDrawsAreTheSameOnEveryBuild) {
    struct Case {
        uint32_t seed;
        int min, max;
        int draws[6];
    };
    const Case cases[] = {
        {1, 0, 3, {1, 2, 2, 2, 0, 0}},
        {7, 0, 100, {7, 22, 77, 31, 43, 97}},
        {42, -5, 5, {-2, 2, 4, -4, 2, 2}},
        {99, 0, 1000003, {672280, 722541, 488079, 831950, 825497, 734064}},
        {123, 10, 11, {10, 10, 10, 10, 10, 10}},
    };
    for (const Case& c : cases) {
        Random::InitState(c.seed);
        for (int expected : c.draws) EXPECT_EQ(Random::Range(c.min, c.max), expected) << c.seed;
    }
}

#if defined(__GLIBCXX__)
// The draw is GCC's own, so native runs recorded before it was written out still replay.
TEST(RandomTest, IntegerDrawsMatchGccsDistribution) {
    for (int span : {1, 2, 3, 7, 100, 65537, 1 << 30}) {
        Random::InitState(static_cast<uint32_t>(span));
        std::mt19937 reference(static_cast<uint32_t>(span));
        // The standard distribution includes its upper bound and Range does not, hence span - 1.
        std::uniform_int_distribution<uint32_t> dist(0, static_cast<uint32_t>(span) - 1);
        for (int i = 0; i < 1000; ++i) {
            ASSERT_EQ(Random::Range(0, span), static_cast<int>(dist(reference))) << span;
        }
    }
}
#endif

}  // namespace
}  // namespace orvo::test
