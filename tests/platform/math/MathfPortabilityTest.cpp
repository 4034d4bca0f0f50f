#include <gtest/gtest.h>

#include <cstdint>

#include "platform/math/Mathf.h"
#include "platform/serialization/BitCast.h"

namespace orvo::test {
namespace {

// The float functions give the same bits on every build (glibc natively, musl in the browser
// build): a seed must play the same game on both.
TEST(MathfPortabilityTest, TrigonometryGivesTheSameBitsOnEveryBuild) {
    struct Case {
        float x;
        uint32_t sin, cos, tan;
    };
    const Case cases[] = {
        {0.5f, 0x3ef57744u, 0x3f60a940u, 0x3f0bda7bu},
        {1.0f, 0x3f576aa4u, 0x3f0a5140u, 0x3fc75923u},
        {2.3f, 0x3f3ee68au, 0xbf2a9110u, 0xbf8f4265u},
        {3.14159265f, 0xb3bbbd2eu, 0xbf800000u, 0x33bbbd2eu},
        {100.0f, 0xbf01a12eu, 0x3f5cc0eeu, 0xbf1653a7u},
        {-7.25f, 0xbf52b56eu, 0x3f11637bu, 0xbfb981feu},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BitCast<uint32_t>(Mathf::Sin(c.x)), c.sin) << c.x;
        EXPECT_EQ(BitCast<uint32_t>(Mathf::Cos(c.x)), c.cos) << c.x;
        EXPECT_EQ(BitCast<uint32_t>(Mathf::Tan(c.x)), c.tan) << c.x;
    }
    EXPECT_EQ(BitCast<uint32_t>(Mathf::Acos(0.3f)), 0x3fa20fafu);
    EXPECT_EQ(BitCast<uint32_t>(Mathf::Asin(-0.7f)), 0xbf468073u);
    EXPECT_EQ(BitCast<uint32_t>(Mathf::Atan2(0.3f, -2.0f)), 0x403f8871u);
    EXPECT_EQ(BitCast<uint32_t>(Mathf::Pow(1.07f, 12.5f)), 0x40151995u);
}

}  // namespace
}  // namespace orvo::test
