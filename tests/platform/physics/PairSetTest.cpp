#include <gtest/gtest.h>

#include <cstdint>

#include "platform/physics/PairSet.h"

namespace orvo::test {
namespace {

// The trigger tracker grows the storage of the set that still holds the last step's keys; those
// keys must stay findable, and a set refilled past its announced size must keep every key.
TEST(PairSetTest, KeysSurviveGrowingTheStorageAndInsertingPastTheAnnouncedSize) {
    PairSet set;
    set.Reset(4);
    for (uint64_t k = 1; k <= 4; ++k) set.Insert(k * 7919);
    set.ReserveSlots(1 << 16);
    EXPECT_GE(set.slotCapacity(), size_t{1} << 16);
    for (uint64_t k = 1; k <= 4; ++k) EXPECT_TRUE(set.Contains(k * 7919)) << k;
    EXPECT_FALSE(set.Contains(5 * 7919));

    set.Reset(2);
    for (uint64_t k = 1; k <= 5000; ++k) set.Insert(k * 104729);
    for (uint64_t k = 1; k <= 5000; ++k) ASSERT_TRUE(set.Contains(k * 104729)) << k;
    EXPECT_FALSE(set.Contains(7919)) << "a reset forgets the earlier keys";
}

}  // namespace
}  // namespace orvo::test
