/*
 * Checks how colour-tagged label text is split into visible text and coloured runs. The tests of
 * runs go through Pieces, which turns the parser's offsets back into substrings, so that IsPiece
 * can compare text and colour together. Broken markup is tested through StripMarkup, where only
 * the remaining text matters, and single colour values go straight to ParseColor.
 */
#include "platform/ui/ColorMarkup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace orvo {
namespace {

struct Piece {
    std::string text;
    Color color;
};

// Runs are half-open ranges into the plain text, not into the markup. In the first test "1250" is
// the run from 24 to 28, although a tag stands before it in the markup.
std::vector<Piece> Pieces(std::string_view markup, Color base = Color::white()) {
    std::string plain;
    std::vector<TextRun> runs;
    ColorMarkup::Parse(markup, base, plain, runs);
    std::vector<Piece> out;
    for (const TextRun& r : runs) out.push_back({plain.substr(r.begin, r.end - r.begin), r.color});
    return out;
}

MATCHER_P2(IsPiece, text, color, "") {
    return arg.text == text && arg.color == color;
}

const Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

TEST(ColorMarkup, TaggedStretchesTakeTheirColourAndTheRestTheLabelColour) {
    auto p = Pieces("Skill Points Available: <color=white>1250</color>", kGrey);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_THAT(p[0], IsPiece("Skill Points Available: ", kGrey));
    EXPECT_THAT(p[1], IsPiece("1250", kWhite));
}

TEST(ColorMarkup, HexColoursNestingAndLineBreaksAreKept) {
    auto p = Pieces(
        "Stack: <color=#ff0000>3</color> \nNext <color=Red>a<color=#00ff0080>b</color>c</color>",
        kGrey);
    // A closing tag returns to the enclosing colour, not to the base: "c" is red again after the
    // green "b".
    ASSERT_EQ(p.size(), 6u);
    EXPECT_THAT(p[0], IsPiece("Stack: ", kGrey));
    EXPECT_THAT(p[1], IsPiece("3", kRed));
    EXPECT_THAT(p[2], IsPiece(" \nNext ", kGrey));
    EXPECT_THAT(p[3], IsPiece("a", kRed));
    EXPECT_EQ(p[4].text, "b");
    // The optional fourth hex pair is alpha: 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(p[4].color.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_THAT(p[5], IsPiece("c", kRed));
}

TEST(ColorMarkup, WhatIsNotValidMarkupStaysVisible) {
    struct Case {
        const char* markup;
        const char* plain;
    };
    // A rejected tag stays in the text character for character, while a valid opening tag is
    // removed even when nothing closes it.
    const Case cases[] = {
        {"a <color=nocolour>b</color>", "a <color=nocolour>b</color>"},  // unknown colour
        {"a </color> b", "a </color> b"},
        {"<color=#12345>x", "<color=#12345>x"},  // five digits
        {"<color=red", "<color=red"},            // never closed with '>'
        {"1 < 2 and 3 > 2", "1 < 2 and 3 > 2"},
        {"<b>bold</b>", "<b>bold</b>"},
        {"<color=red>open to the end", "open to the end"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ColorMarkup::StripMarkup(c.markup), c.plain) << c.markup;
}

TEST(ColorMarkup, AColourLeftOpenRunsToTheEnd) {
    auto p = Pieces("x<color=cyan>y", kGrey);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_THAT(p[1], IsPiece("y", Color(0, 1, 1, 1)));
}

TEST(ColorMarkup, ColourValues) {
    Color c;
    EXPECT_TRUE(ColorMarkup::ParseColor("#00FF7f", c));
    EXPECT_EQ(c, Color(0.0f, 1.0f, 127.0f / 255.0f, 1.0f));
    EXPECT_TRUE(ColorMarkup::ParseColor("YELLOW", c));
    EXPECT_FALSE(ColorMarkup::ParseColor("#gg0000", c));
    EXPECT_FALSE(ColorMarkup::ParseColor("", c));
    EXPECT_FALSE(ColorMarkup::ParseColor("#", c));
}

}  // namespace
}  // namespace orvo
