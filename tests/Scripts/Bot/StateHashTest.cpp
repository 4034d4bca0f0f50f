/*
 * Chains floats, texts and integers into a StateHash and compares the results: equal input must
 * give an equal value, while a different bit, text boundary or order must give another.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/StateHash.h"

namespace orvo {
namespace {

TEST(StateHash, EqualOnlyForTheSameValuesInTheSameOrder) {
    auto hash = [](float f, const char* a, const char* b) {
        return StateHash().Float(f).Text(a).Text(b).value();
    };
    const uint64_t base = hash(1.0f, "ab", "c");
    EXPECT_EQ(hash(1.0f, "ab", "c"), base);
    EXPECT_NE(hash(std::nextafter(1.0f, 2.0f), "ab", "c"), base) << "one bit of a float";
    EXPECT_NE(hash(1.0f, "a", "bc"), base) << "texts keep their bounds";
    // The two zeros compare equal as floats, so telling them apart needs their bit patterns.
    EXPECT_NE(StateHash().Float(0.0f).value(), StateHash().Float(-0.0f).value());
    EXPECT_NE(StateHash().Int(1).Int(2).value(), StateHash().Int(2).Int(1).value());
    EXPECT_EQ(StateHash::Hex(0x1234abcdull), "000000001234abcd");
}

}  // namespace
}  // namespace orvo
