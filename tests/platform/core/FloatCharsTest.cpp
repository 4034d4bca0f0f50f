/*
 * Pins down the text forms that FloatChars writes and reads. Fixed tables cover known values and
 * refused input, and sweeps over bit patterns check that written text reads back to the same
 * float. Where the standard library offers floating-point std::to_chars, another sweep demands
 * identical text. Plain and Scientific wrap the two writers so that tests can compare strings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "platform/core/FloatChars.h"
#include "platform/serialization/BitCast.h"

namespace orvo::test {
namespace {

// Builds the string from the returned end pointer, so no terminating zero is needed. The error
// code is dropped, as 64 characters are ample for the shortest form of a float.
std::string Plain(float v) {
    char text[64];
    return std::string(text, FloatChars::ToChars(text, text + sizeof text, v).ptr);
}

std::string Scientific(float v) {
    char text[64];
    return std::string(text, FloatChars::ToCharsScientific(text, text + sizeof text, v).ptr);
}

// The forms the preference file and the labels rely on, the same on every build.
TEST(FloatCharsTest, WritesTheShortestFormThatReadsBack) {
    struct Case {
        float value;
        const char* plain;
        const char* scientific;
    };
    // The plain form is the shorter of fixed and exponent notation, and fixed on a tie: 0.001 and
    // 1e-03 both take 5 characters, so 0.001 stays, while 0.00001 gives way to 1e-05.
    const Case cases[] = {
        {0.0f, "0", "0e+00"},
        {-0.0f, "-0", "-0e+00"},
        {1.0f, "1", "1e+00"},
        {0.5f, "0.5", "5e-01"},
        {0.1f, "0.1", "1e-01"},
        {1920.0f, "1920", "1.92e+03"},
        {0.78431374f, "0.78431374", "7.8431374e-01"},
        {-2.5f, "-2.5", "-2.5e+00"},
        {1e-5f, "1e-05", "1e-05"},
        {0.001f, "0.001", "1e-03"},
        {1e10f, "1e+10", "1e+10"},
        {123456.0f, "123456", "1.23456e+05"},
        {3.4028235e38f, "3.4028235e+38", "3.4028235e+38"},
        {1e-45f, "1e-45", "1e-45"},
        {std::numeric_limits<float>::infinity(), "inf", "inf"},
        {-std::numeric_limits<float>::infinity(), "-inf", "-inf"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Plain(c.value), c.plain) << c.value;
        EXPECT_EQ(Scientific(c.value), c.scientific) << c.value;
    }
    EXPECT_EQ(Plain(std::numeric_limits<float>::quiet_NaN()), "nan");
}

TEST(FloatCharsTest, AFullBufferIsReportedNotOverrun) {
    char text[4] = {'x', 'x', 'x', 'x'};
    // The value needs 10 characters and only 3 are offered; the fourth element is a sentinel just
    // past the end.
    auto r = FloatChars::ToChars(text, text + 3, 0.78431374f);
    EXPECT_EQ(r.ec, std::errc::value_too_large);
    EXPECT_EQ(text[3], 'x');
}

TEST(FloatCharsTest, ReadsWhatFromCharsReadsAndRefusesTheRest) {
    struct Case {
        const char* text;
        std::errc error;
        size_t used;
        float value;
    };
    const Case cases[] = {
        {"0.78431374", std::errc(), 10, 0.78431374f},
        {"-2.5", std::errc(), 4, -2.5f},
        {"1e-05", std::errc(), 5, 1e-5f},
        {"1920 ", std::errc(), 4, 1920.0f},  // stops at what is not part of the number
        {"0x10", std::errc(), 1, 0.0f},      // no hexadecimal prefix in the general format
        {"+1", std::errc::invalid_argument, 0, 0.0f},
        {" 1", std::errc::invalid_argument, 0, 0.0f},
        {"", std::errc::invalid_argument, 0, 0.0f},
        {"-", std::errc::invalid_argument, 0, 0.0f},
        {"abc", std::errc::invalid_argument, 0, 0.0f},
        {"1e60", std::errc::result_out_of_range, 4, 0.0f},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        float value = 0.0f;
        auto r = FloatChars::FromChars(text.data(), text.data() + text.size(), value);
        EXPECT_EQ(r.ec, c.error) << '"' << c.text << '"';
        // A number out of range still consumes its text, so 1e60 must report 4 characters used.
        // For invalid input the position is not compared.
        if (c.error != std::errc::invalid_argument) {
            EXPECT_EQ(static_cast<size_t>(r.ptr - text.data()), c.used) << '"' << c.text << '"';
        }
        if (c.error == std::errc()) {
            EXPECT_EQ(value, c.value) << '"' << c.text << '"';
        }
    }
}

TEST(FloatCharsTest, EveryWrittenFloatReadsBackToItself) {
    // Positive finite floats run from bit pattern 1, the smallest subnormal, to just below
    // 0x7f800000, which is infinity. The step of 258517 samples about 8,300 of them, across all
    // exponents.
    for (uint32_t bits = 1; bits < 0x7f800000u; bits += 0x3f1d5u) {
        const float v = BitCast<float>(bits);
        for (const std::string& text : {Plain(v), Scientific(v), Plain(-v)}) {
            float back = 0.0f;
            auto r = FloatChars::FromChars(text.data(), text.data() + text.size(), back);
            ASSERT_EQ(r.ec, std::errc()) << text;
            // fabs folds the value read from the text of -v back onto v.
            ASSERT_EQ(std::fabs(back), v) << text;
        }
    }
}

#if defined(__cpp_lib_to_chars)
// Where the standard library has the floating-point overloads, the two agree exactly.
TEST(FloatCharsTest, AgreesWithTheStandardLibrary) {
    // Starts at zero and tries some 88,000 values. The bound leaves room for the last addition
    // without wrapping 32 bits.
    for (uint32_t bits = 0; bits < 0x7f800000u; bits += 0x5f3bu) {
        const float v = BitCast<float>(bits);
        char expected[64];
        std::string plain(expected, std::to_chars(expected, expected + sizeof expected, v).ptr);
        ASSERT_EQ(Plain(v), plain) << bits;
        std::string sci(expected, std::to_chars(expected, expected + sizeof expected, v,
                                                std::chars_format::scientific)
                                      .ptr);
        ASSERT_EQ(Scientific(v), sci) << bits;
    }
}
#endif

}  // namespace
}  // namespace orvo::test
