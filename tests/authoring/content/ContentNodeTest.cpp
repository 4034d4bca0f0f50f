/*
 * Pins down how ContentNode reads typed fields from JSON and how faults are collected. A read does
 * not throw on a bad field: it adds a problem to the ContentErrors given when the node was made,
 * and ThrowIfAny later turns collected problems into one ContentError. The tests cover valid
 * reads, the exact wording of each fault, unreadable files, and the defaults of a stat block.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "authoring/content/ContentNode.h"
#include "authoring/content/EntityStatsContent.h"

namespace orvo::test {
namespace {

// The node keeps reporting into errors after this returns, so errors must outlive it. The text has
// to be well-formed JSON, because parse throws otherwise; broken syntax is tested through LoadFile
// instead.
ContentNode Parse(const char* text, ContentErrors& errors) {
    auto doc = std::make_shared<nlohmann::json>(nlohmann::json::parse(text));
    return ContentNode::FromJson(doc, "content/test.json", errors);
}

TEST(ContentNodeTest, ReadsValidFieldsWithoutProblems) {
    ContentErrors errors;
    ContentNode n = Parse(R"({"speed": 5.5, "count": 3, "name": "Knight", "tint": [0, 1, 1],
                             "pos": [1, 2, 3], "shape": "Sphere", "items": [{"id": 1}, {"id": 2}]})",
                          errors);
    EXPECT_FLOAT_EQ(n.Float("speed"), 5.5f);
    // The empty braces mean no fallback, so the field is required; 0 and 10 are the allowed range.
    EXPECT_EQ(n.Int("count", {}, 0, 10), 3);
    EXPECT_EQ(n.String("name"), "Knight");
    EXPECT_EQ(n.ColorValue("tint"), Color::cyan());
    EXPECT_EQ(n.Vector3Value("pos"), Vector3(1, 2, 3));
    // Choice returns the position in the list of names: "Sphere" is the second, so 1.
    EXPECT_EQ(n.Choice("shape", {"Cube", "Sphere"}), 1);
    auto items = n.Array("items");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].Int("id"), 2);
    // A fallback makes the field optional: its absence gives 7 and, as the next check shows, no
    // problem.
    EXPECT_FLOAT_EQ(n.Float("absent", 7.0f), 7.0f);
    EXPECT_TRUE(errors.empty());
    EXPECT_NO_THROW(errors.ThrowIfAny());
}

TEST(ContentNodeTest, EveryProblemNamesTheFileTheFieldAndTheFault) {
    struct Case {
        const char* json;
        void (*read)(const ContentNode&);
        const char* expected;
    };
    const Case cases[] = {
        {R"({"a": {"speed": "fast"}})", [](const ContentNode& n) { n.Object("a").Float("speed"); },
         "content/test.json: a.speed: expected a number, found a text"},
        {R"({})", [](const ContentNode& n) { n.Int("count"); },
         "content/test.json: count: missing (expected a whole number)"},
        {R"({"count": 2.5})", [](const ContentNode& n) { n.Int("count"); },
         "content/test.json: count: expected a whole number, found a fraction"},
        {R"({"chance": 1.5})", [](const ContentNode& n) { n.Float("chance", {}, 0.0f, 1.0f); },
         "content/test.json: chance: 1.5 is out of range (0 to 1)"},
        {R"({"list": [{"x": 1}, {"x": true}]})",
         [](const ContentNode& n) {
             // Element 0 holds a number and passes; element 1 holds true, so the path in the
             // message must carry the index 1.
             for (const ContentNode& e : n.Array("list")) e.Float("x");
         },
         "content/test.json: list[1].x: expected a number, found a boolean"},
        {R"({"shape": "Pyramid"})",
         [](const ContentNode& n) {
             n.Choice("shape", {"Cube", "Sphere"});
         },
         "content/test.json: shape: 'Pyramid' is not one of Cube, Sphere"},
        {R"({"MaxHp": 5})", [](const ContentNode& n) { ReadEntityStats(n); },
         "content/test.json: MaxHp: unknown field (misspelt?)"},
        {R"({"tint": [2, 0, 0]})", [](const ContentNode& n) { n.ColorValue("tint"); },
         "content/test.json: tint: expected a colour: [r, g, b] or [r, g, b, a] each channel from "
         "0 to 1, "
         "or \"#rrggbb\""},
    };
    for (const Case& c : cases) {
        ContentErrors errors;
        c.read(Parse(c.json, errors));
        // Exactly one problem per fault. The assertion stops the test here because the next line
        // reads element 0.
        ASSERT_EQ(errors.problems().size(), 1u) << c.json;
        EXPECT_EQ(errors.problems()[0], c.expected);
        EXPECT_THROW(errors.ThrowIfAny(), ContentError);
    }
}

TEST(ContentNodeTest, MalformedOrMissingFilesAreReportedNotFatal) {
    const std::string path = ::testing::TempDir() + "/orvo_bad.json";
    {
        // The inner block closes the stream, so the text is on disk before LoadFile opens the
        // path.
        std::ofstream out(path);
        out << "{ \"speed\": 5, ";  // cut off
    }
    ContentErrors errors;
    ContentNode n = ContentNode::LoadFile(path, "content/bad.json", errors);
    // The file does contain a speed of 5, but nothing is kept from a document that fails to parse,
    // so the fallback 1 comes back. The read must not add a second problem either.
    EXPECT_FLOAT_EQ(n.Float("speed", 1.0f), 1.0f);
    ASSERT_EQ(errors.problems().size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the parser's own details open.
    EXPECT_EQ(errors.problems()[0].rfind("content/bad.json: not valid JSON", 0), 0u);
    ContentNode::LoadFile(path + ".missing", "content/missing.json", errors);
    EXPECT_EQ(errors.problems().size(), 2u);
    std::remove(path.c_str());
}

TEST(ContentNodeTest, StatBlockDefaultsToTheConstructorValues) {
    ContentErrors errors;
    EntityStats s = ReadEntityStats(Parse(R"({"MaxHP": 80, "Armor": 1})", errors));
    EXPECT_TRUE(errors.empty());
    EXPECT_FLOAT_EQ(s.MaxHP, 80.0f);
    // CurrentHP is not in the JSON: it follows the MaxHP that was read. BaseDamage and Level below
    // keep their constructor values.
    EXPECT_FLOAT_EQ(s.CurrentHP, 80.0f);
    EXPECT_FLOAT_EQ(s.Armor, 1.0f);
    EXPECT_FLOAT_EQ(s.BaseDamage, 10.0f);
    EXPECT_EQ(s.Level, 1);
}

}  // namespace
}  // namespace orvo::test
