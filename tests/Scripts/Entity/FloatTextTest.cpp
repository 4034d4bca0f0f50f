/*
 * Pins the exact text produced for floats, including the switch to scientific notation, signed
 * zero and the non-finite values, and checks that the text parses back to the same float.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>

#include "Scripts/Entity/FloatText.h"

namespace orvo {
namespace {

std::string Text(float v) {
    // The buffer dies with this call, so the formatted characters are copied into a string before
    // returning.
    FloatText::Buffer buffer;
    return std::string(FloatText::Format(v, buffer));
}

TEST(FloatTextTest, ShortestDigitsInGeneralLayout) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {5.2f, "5.2"},
        {12.0f, "12"},
        {12.5f, "12.5"},
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.33333334"},
        {3.4999998f, "3.4999998"},
        {-0.5f, "-0.5"},
        {100.0f, "100"},
        {0.0001f, "0.0001"},  // the smallest exponent still written plainly
        {0.00012345f, "0.00012345"},
        {1e-05f, "1E-05"},
        {1.5e-7f, "1.5E-07"},
        {1234567.0f, "1234567"},
        {1e7f, "1E+07"},            // beyond seven digits a lone digit turns scientific
        {12345678.0f, "12345678"},  // ...but not when the digits themselves reach that far
        {1.5e10f, "1.5E+10"},
        {3.4028235e38f, "3.4028235E+38"},
        {1e-45f, "1E-45"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    // Comparing text also tells -0 from 0 and lets NaN be checked, which comparing floats would
    // not.
    for (const Case& c : cases) EXPECT_EQ(Text(c.value), c.text);
}

TEST(FloatTextTest, ReadsBackToTheSameFloat) {
    for (float v : {6.4999995f, 3.5000002f, 7.0000005f, 0.7f * 10.0f, 123.456f, 9.99999e-5f}) {
        std::string t = Text(v);
        // Exact equality is deliberate: EXPECT_FLOAT_EQ tolerates a few neighbouring floats and
        // would accept 6.5 for 6.4999995.
        EXPECT_EQ(std::strtof(t.c_str(), nullptr), v) << t;
    }
}

}  // namespace
}  // namespace orvo
