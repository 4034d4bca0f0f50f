/*
 * Checks that the reader depends on what a save stream means and not on the exact layout the game
 * writes. Each table row changes some SaveStreamParts of FullRecord()'s stream, FullRecordStream
 * builds the bytes, and SaveFile::FromStream must turn them into the expected record. The first
 * test varies ids, order and placement without changing the content, so the result must equal
 * FullRecord(). The second replaces the lists by empty or null ones and expects only those two
 * fields to differ.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/serialization/SaveStreamParts.h"

namespace orvo::test {
namespace {

// Streams a real serialiser may write for the same record: the reader takes each of them and
// gets the same record back.
TEST(SaveFileReaderTest, ConformingVariationsReadAsTheSameRecord) {
    using W = NrbfWriter;
    using P = SaveStreamParts;
    const StreamVariation cases[] = {
        {"another library name", [](P& p) { p.library = "Assembly-CSharp, Version=1.2.3.4"; }},
        {"other ids, lists and arrays in reverse order",
         [](P& p) {
             // The header follows rootId by itself, because headerRootId stays 0. The references
             // in the values must be changed by hand: 40 is now the skill list and 30 the unlock
             // list.
             p.rootId = 12;
             p.libraryId = 1;
             p.values = [](W& w, const P& q) {
                 P::Primitives(w, q.record);
                 w.MemberReference(40);
                 w.MemberReference(30);
             };
             p.after = [](W& w, const P& q) {
                 // Array 77 comes before the list that uses it and array 88 after its list, so
                 // references are resolved in both directions. List 30 has to precede list 40,
                 // which reuses its description.
                 w.ArraySinglePrimitive(77, q.record.UnlockIDs);
                 P::List(w, 30, 77, static_cast<int32_t>(q.record.UnlockIDs.size()));
                 P::List(w, 40, 88, static_cast<int32_t>(q.record.SkillUpgradeIDs.size()), 30);
                 w.ArraySinglePrimitive(88, q.record.SkillUpgradeIDs);
             };
         }},
        {"both lists with their own description",
         [](P& p) {
             p.after = [](W& w, const P& q) {
                 // Neither call passes a list to reuse, so the second list repeats the full class
                 // description instead of naming list 3's.
                 P::List(w, 3, 5, static_cast<int32_t>(q.record.SkillUpgradeIDs.size()));
                 P::List(w, 4, 6, static_cast<int32_t>(q.record.UnlockIDs.size()));
                 w.ArraySinglePrimitive(5, q.record.SkillUpgradeIDs);
                 w.ArraySinglePrimitive(6, q.record.UnlockIDs);
             };
         }},
        {"arrays longer than the counts",
         [](P& p) {
             p.after = [](W& w, const P& q) {
                 P::List(w, 3, 5, static_cast<int32_t>(q.record.SkillUpgradeIDs.size()));
                 P::List(w, 4, 6, static_cast<int32_t>(q.record.UnlockIDs.size()), 3);
                 std::vector<int32_t> skills = q.record.SkillUpgradeIDs,
                                      unlocks = q.record.UnlockIDs;
                 // A .NET list may keep spare capacity in its array. The skill array grows from 3
                 // to 16 elements and the unlock array from 2 to 4, while the lists still claim 3
                 // and 2. If the reader took the whole array, 999 or -5 would turn up in the
                 // record.
                 skills.resize(16, 999);
                 unlocks.resize(4, -5);
                 w.ArraySinglePrimitive(5, skills);
                 w.ArraySinglePrimitive(6, unlocks);
             };
         }},
        {"the root after the objects it refers to",
         [](P& p) {
             // The lists and arrays move as a block in front of the root, so its references point
             // backwards. Clearing `after` keeps the same objects from being written a second time
             // under the same ids.
             p.before = P::ListsAndArrays;
             p.after = nullptr;
         }},
        {"lists written inline as member values",
         [](P& p) {
             p.values = [](W& w, const P& q) {
                 P::Primitives(w, q.record);
                 // Each list object stands where its member reference would be, inside the root's
                 // values. List 4 can reuse the description of list 3 because that one has just
                 // been read, and only the arrays are left to follow the root.
                 P::List(w, 3, 5, static_cast<int32_t>(q.record.SkillUpgradeIDs.size()));
                 P::List(w, 4, 6, static_cast<int32_t>(q.record.UnlockIDs.size()), 3);
             };
             p.after = [](W& w, const P& q) {
                 w.ArraySinglePrimitive(5, q.record.SkillUpgradeIDs);
                 w.ArraySinglePrimitive(6, q.record.UnlockIDs);
             };
         }},
        {"members in another order",
         [](P& p) {
             std::swap(p.members[0], p.members[7]);  // BeatenGame first, Playtime eighth
             std::swap(p.members[8], p.members[9]);
             // Values carry no names, so they must be written in the order the members are now
             // declared. BeatenGame and Playtime change places, and list 4 comes before list 3
             // because UnlockIDs is declared first. A reader that went by position instead of name
             // would mix them up.
             p.values = [](W& w, const P& q) {
                 const SaveFile& r = q.record;
                 w.Boolean(r.BeatenGame);
                 w.Int32(r.NumberOfRuns);
                 w.Single(r.LongestTime);
                 w.Int32(r.SkillPoints);
                 w.Int32(r.TotalEnemiesSlain);
                 w.Int32(r.HighestLevel);
                 w.Int32(r.TotalExpCollected);
                 w.Single(r.Playtime);
                 w.MemberReference(4);
                 w.MemberReference(3);
             };
         }},
        {"a library record between the objects",
         [](P& p) {
             p.after = [](W& w, const P& q) {
                 NrbfInt32List::WriteFirst(w, 3, 5, q.record.SkillUpgradeIDs);
                 // No class refers to library 9. The reader has to step over the record and still
                 // know list 3's description when list 4 reuses it.
                 w.BinaryLibrary(9, "Unused, Version=0.0.0.0");
                 NrbfInt32List::WriteAgain(w, 4, 3, 6, q.record.UnlockIDs);
                 w.ArraySinglePrimitive(5, q.record.SkillUpgradeIDs);
                 w.ArraySinglePrimitive(6, q.record.UnlockIDs);
             };
         }},
    };
    for (const StreamVariation& c : cases) {
        SCOPED_TRACE(c.name);
        SaveFile read;
        std::string error;
        // A refusal ends the test here, because `read` would then hold nothing worth comparing.
        // The trace and the error tell which row failed and why.
        ASSERT_TRUE(SaveFile::FromStream(FullRecordStream(c.vary), read, error)) << error;
        EXPECT_EQ(read, FullRecord());
    }
}

// Empty lists: one zero-length array shared by both (as .NET writes a fresh record), or null
// lists, one by one or in a single record, read as empty lists.
TEST(SaveFileReaderTest, SharedEmptyArraysAndNullListsReadAsEmptyLists) {
    using W = NrbfWriter;
    using P = SaveStreamParts;
    const StreamVariation cases[] = {
        {"one shared zero-length array",
         [](P& p) {
             // Both lists refer to array 5, so one object has to serve two references. The arrays
             // of the record in the parts are not used.
             p.after = [](W& w, const P&) {
                 P::List(w, 3, 5, 0);
                 P::List(w, 4, 5, 0, 3);
                 w.ArraySinglePrimitive(5, {});
             };
         }},
        {"two null values",
         [](P& p) {
             p.values = [](W& w, const P& q) {
                 P::Primitives(w, q.record);
                 // The nulls take the place of the two member references. With no lists to refer
                 // to, `after` is cleared, and the message end follows the root directly.
                 w.ObjectNull();
                 w.ObjectNull();
             };
             p.after = nullptr;
         }},
        {"one record for both nulls",
         [](P& p) {
             p.values = [](W& w, const P& q) {
                 P::Primitives(w, q.record);
                 // One record stands for two member values, so the reader has to count it against
                 // both lists. Two is exactly the number of members left after the eight
                 // primitives.
                 w.ObjectNullMultiple(2);
             };
             p.after = nullptr;
         }},
    };
    for (const StreamVariation& c : cases) {
        SCOPED_TRACE(c.name);
        SaveFile read;
        std::string error;
        ASSERT_TRUE(SaveFile::FromStream(FullRecordStream(c.vary), read, error)) << error;
        // Starting from the full record also checks that the eight primitive values survive when
        // the lists are empty or null.
        SaveFile expected = FullRecord();
        expected.SkillUpgradeIDs.clear();
        expected.UnlockIDs.clear();
        EXPECT_EQ(read, expected);
    }
}

}  // namespace
}  // namespace orvo::test
