/*
 * Feeds SaveFile::FromStream streams that are cut short, altered or inconsistent and expects each
 * to be refused with a reason, leaving the caller's record unchanged. The bytes come from three
 * sources: the valid stream of FullRecord() cut or flipped at an offset, that stream rebuilt with
 * some of its SaveStreamParts replaced, and byte sequences spelled out by hand. The checks on a
 * refused stream go through ExpectRefused, while SCOPED_TRACE names the offset or table row that
 * failed. The last test also reads one large but acceptable stream, so that the limit is tested
 * from both sides.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/serialization/NrbfReader.h"
#include "platform/serialization/SaveStreamParts.h"

namespace orvo::test {
namespace {

// A record that no stream below may produce: a refused stream must leave it as it was.
SaveFile Untouched() {
    SaveFile r;
    // Both values differ from those of FullRecord(), which holds 1500 and {1, 3}, so a reader that
    // copied either field before noticing the damage would fail the comparison in ExpectRefused.
    r.SkillPoints = -42;
    r.UnlockIDs = {8};
    return r;
}

// Starts from a fresh Untouched() record on every call and checks the result, the reason and the
// record separately. The EXPECT forms let a caller's loop go on to its next stream after a
// failure.
void ExpectRefused(const std::vector<uint8_t>& bytes) {
    SaveFile record = Untouched();
    std::string error;
    EXPECT_FALSE(SaveFile::FromStream(bytes, record, error));
    EXPECT_FALSE(error.empty()) << "a refusal says why";
    EXPECT_EQ(record, Untouched());
}

TEST(DamagedSaveStreamTest, EveryPrefixOfAValidStreamIsRefused) {
    const std::vector<uint8_t> valid = FullRecordStream();
    // The bound leaves out n == valid.size(), which would be the whole, valid stream. At n == 0
    // the reader gets no bytes at all.
    for (size_t n = 0; n < valid.size(); ++n) {
        SCOPED_TRACE(n);
        ExpectRefused({valid.begin(), valid.begin() + static_cast<std::ptrdiff_t>(n)});
    }
}

TEST(DamagedSaveStreamTest, AFlippedRecordTypeAtAnyRecordBoundaryIsRefused) {
    const std::vector<uint8_t> valid = FullRecordStream();
    // Where each record starts, found by writing the same stream piece by piece.
    std::vector<size_t> starts;
    NrbfWriter w;
    const SaveFile r = FullRecord();
    // Taken just before a record is written, the writer's size is the offset of that record's type
    // byte. The marks must therefore come before the call they belong to.
    auto mark = [&] { starts.push_back(w.bytes().size()); };
    mark();
    w.SerializationHeader(1);
    mark();
    w.BinaryLibrary(2, SaveStreamParts{}.library);
    mark();
    auto members = SaveStreamParts::Members();
    w.ClassWithMembersAndTypes(1, "SaveFile", members, 2);
    // The primitives follow the class description as raw values without type bytes, so no mark
    // stands between the two calls. The member references after them are records of their own and
    // each get one.
    SaveStreamParts::Primitives(w, r);
    mark();
    w.MemberReference(3);
    mark();
    w.MemberReference(4);
    mark();
    auto listMembers = NrbfInt32List::Members();
    w.SystemClassWithMembersAndTypes(3, NrbfInt32List::kTypeName, listMembers);
    mark();
    // This reference is the list's first member value, and the two numbers after it are its count
    // and counter. Those are bare Int32 values, so the next boundary is the record that follows
    // them.
    w.MemberReference(5);
    w.Int32(3);
    w.Int32(3);
    mark();
    w.ClassWithId(4, 3);
    mark();
    w.MemberReference(6);
    w.Int32(2);
    w.Int32(2);
    mark();
    w.ArraySinglePrimitive(5, r.SkillUpgradeIDs);
    mark();
    w.ArraySinglePrimitive(6, r.UnlockIDs);
    mark();
    w.MessageEnd();
    // If the default stream changes, the calls above must change with it. Without this check the
    // offsets could point into the middle of a record, and the loop would flip bytes other than
    // record types.
    ASSERT_EQ(w.bytes(), valid) << "the boundaries belong to the same stream";
    for (size_t at : starts) {
        SCOPED_TRACE(at);
        std::vector<uint8_t> damaged = valid;
        // Inverting all eight bits turns the small type numbers used here into large ones that no
        // record type has: 0x00 becomes 0xFF, 0x09 becomes 0xF6 and 0x0B becomes 0xF4.
        damaged[at] ^= 0xFF;
        ExpectRefused(damaged);
    }
}

TEST(DamagedSaveStreamTest, DamagedOrForeignStreamsAreRefused) {
    using W = NrbfWriter;
    using P = SaveStreamParts;
    // Varies only the first list's claimed count and the id of its items, keeping the rest well
    // formed. Array 5 holds three elements, so lists(4, 5) claims one too many, while lists(3, 3)
    // makes list 3 name itself as its array. The inner lambda copies both numbers because it runs
    // later, inside Build(), when the parameters are gone.
    auto lists = [](int32_t skillSize, int32_t skillItems) {
        return [=](W& w, const P& q) {
            P::List(w, 3, skillItems, skillSize);
            P::List(w, 4, 6, 2, 3);
            w.ArraySinglePrimitive(5, q.record.SkillUpgradeIDs);
            w.ArraySinglePrimitive(6, q.record.UnlockIDs);
        };
    };
    const StreamVariation cases[] = {
        {"a root of another class", [](P& p) { p.rootClass = "PlayerSettings"; }},
        {"a header naming an object that is not there", [](P& p) { p.headerRootId = 77; }},
        {"a header naming a list as the root", [](P& p) { p.headerRootId = 3; }},
        {"a count above the capacity", [&](P& p) { p.after = lists(4, 5); }},
        {"a negative count", [&](P& p) { p.after = lists(-1, 5); }},
        {"a list whose items are the list itself (a cycle)", [&](P& p) { p.after = lists(3, 3); }},
        {"a list member that refers to the root (a cycle)",
         [](P& p) {
             // The first reference stands where list 3 belongs but names object 1, the root whose
             // members are still being given.
             p.values = [](W& w, const P& q) {
                 P::Primitives(w, q.record);
                 w.MemberReference(1);
                 w.MemberReference(4);
             };
         }},
        {"a dangling reference",
         [](P& p) {
             // Object 99 is written nowhere in the stream, whereas list 3 in front of it resolves
             // as usual.
             p.values = [](W& w, const P& q) {
                 P::Primitives(w, q.record);
                 w.MemberReference(3);
                 w.MemberReference(99);
             };
         }},
        {"an object id used twice",
         [](P& p) {
             p.after = [](W& w, const P& q) {
                 P::List(w, 3, 5, 3);
                 P::List(w, 3, 6, 2, 3);
                 w.ArraySinglePrimitive(5, q.record.SkillUpgradeIDs);
                 w.ArraySinglePrimitive(6, q.record.UnlockIDs);
             };
         }},
        {"a class-with-id record reusing an unknown description",
         [](P& p) {
             // The last argument makes list 3 a class-with-id record that points to object 42 for
             // its members, and no object with that id describes a class.
             p.after = [](W& w, const P& q) {
                 P::List(w, 3, 5, 3, 42);
                 P::List(w, 4, 6, 2, 3);
                 w.ArraySinglePrimitive(5, q.record.SkillUpgradeIDs);
                 w.ArraySinglePrimitive(6, q.record.UnlockIDs);
             };
         }},
        {"a member of another type",
         [](P& p) { p.members[0].primitiveType = NrbfPrimitiveType::Int32; }},
        {"a list member declared as another class",
         [](P& p) { p.members[8].className = "System.Collections.Generic.List`1[[System.Int64"; }},
        {"a member missing", [](P& p) { p.members[7].name = "Beaten"; }},
        {"a member twice", [](P& p) { p.members[1].name = "Playtime"; }},
        {"an eleventh member",
         [](P& p) {
             // The extra member is both declared and given a value, so the bytes still line up
             // with the description and the lists can be read after it.
             p.members.push_back(NrbfMemberType::Primitive("Extra", NrbfPrimitiveType::Int32));
             p.values = [](W& w, const P& q) {
                 P::PrimitiveValues(w, q);
                 w.Int32(0);
             };
         }},
        {"a boolean holding 2",
         [](P& p) {
             p.values = [](W& w, const P& q) {
                 // Primitives would end with a proper boolean, so the seven values before it are
                 // repeated here to put another byte in its place.
                 SaveFile r = q.record;
                 w.Single(r.Playtime);
                 w.Int32(r.NumberOfRuns);
                 w.Single(r.LongestTime);
                 w.Int32(r.SkillPoints);
                 w.Int32(r.TotalEnemiesSlain);
                 w.Int32(r.HighestLevel);
                 w.Int32(r.TotalExpCollected);
                 w.Int32(2);  // the first byte is the boolean, the rest is read as a record
                 w.MemberReference(3);
                 w.MemberReference(4);
             };
         }},
        {"more nulls than members left",
         [](P& p) {
             p.values = [](W& w, const P& q) {
                 P::Primitives(w, q.record);
                 // Eight of the ten members have their values by now, which leaves two. A run of
                 // three nulls goes one past the end of the record, where a run of two would fit.
                 w.ObjectNullMultiple(3);
             };
             p.after = nullptr;
         }},
        {"no message end", [](P& p) { p.messageEnd = false; }},
        {"bytes after the message end",
         [](P& p) {
             p.messageEnd = false;
             // The previous function is copied out first because p.after is about to be replaced.
             // Calling p.after from the new lambda would make it call itself.
             auto after = p.after;
             p.after = [after](W& w, const P& q) {
                 after(w, q);
                 w.MessageEnd();
                 w.MessageEnd();
             };
         }},
        {"a record the reader does not take (a general array)",
         [](P& p) {
             // The empty array is a complete record, so the reader is at a record boundary when it
             // meets the Int32. That number is stored low byte first, which puts 0x07 where a
             // record type is expected.
             p.before = [](W& w, const P&) {
                 std::vector<int32_t> none;
                 w.ArraySinglePrimitive(50, none);
                 w.Int32(0x00000007);  // record type 7 after a few bytes of nothing
             };
         }},
        {"a class name above the length bound",
         [](P& p) { p.rootClass = std::string(NrbfReader::kMaxStringBytes + 1, 'S'); }},
        {"a class of a library that was not described", [](P& p) { p.classLibraryId = 5; }},
    };
    for (const StreamVariation& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRefused(FullRecordStream(c.vary));
    }
}

// Lengths and counts that claim far more than the stream holds are refused before anything is
// allocated for them.
TEST(DamagedSaveStreamTest, HugeLengthClaimsAreRefusedWithoutAllocating) {
    const std::vector<uint8_t> valid = FullRecordStream();
    // A serialisation header is one type byte and four Int32 values, 1 + 4 * 4 = 17 bytes. Keeping
    // it valid means the reader gets as far as the tail under test.
    std::vector<uint8_t> header(valid.begin(), valid.begin() + 17);
    auto stream = [&](std::initializer_list<uint8_t> tail) {
        std::vector<uint8_t> b = header;
        b.insert(b.end(), tail);
        return b;
    };
    // Rows built with stream() start with the valid header; the last three supply all their bytes,
    // since the header itself is wrong or absent. In the first row the length bytes carry seven
    // bits each, low group first: 0x32 is 50, and 50 * 2^21 = 104857600 bytes, with a single
    // letter behind it.
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        // Library 2 whose name claims 100 MiB (0x06400000 as seven-bit groups).
        {"a library name of 100 MiB", stream({0x0C, 2, 0, 0, 0, 0x80, 0x80, 0x80, 0x32, 'O'})},
        {"a malformed length", stream({0x0C, 2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'O'})},
        // An Int32 array of 2^31 - 1 elements.
        {"an array of 2^31 - 1 elements",
         stream({0x0F, 5, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 8, 1, 2, 3, 4})},
        {"an array of a negative length", stream({0x0F, 5, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 8})},
        // A system class declaring 2^31 - 1 members.
        {"a class of 2^31 - 1 members",
         stream({0x04, 3, 0, 0, 0, 1, 'L', 0xFF, 0xFF, 0xFF, 0x7F, 1, 'a'})},
        {"a header of another version",
         {0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 0, 0, 0, 0, 0x0B}},
        {"a header naming no root",
         {0x00, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0, 0x0B}},
        {"nothing at all", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRefused(c.bytes);
    }
}

// Objects written inside objects, deeper than any real record: refused, not a stack overflow.
TEST(DamagedSaveStreamTest, NestingBeyondTheBoundIsRefused) {
    SaveStreamParts parts;
    parts.record = FullRecord();
    parts.values = [](NrbfWriter& w, const SaveStreamParts& q) {
        SaveStreamParts::Primitives(w, q.record);
        std::vector<NrbfMemberType> inner{
            {"next", NrbfBinaryType::Object, NrbfPrimitiveType::None, {}, 0}};
        // The box is written where the reference to list 3 would stand. Each class-with-id record
        // in the loop is the value of the previous box's only member, so the objects nest instead
        // of following one another. With the first box that makes 10000 levels, and the null
        // closes the innermost one.
        w.SystemClassWithMembersAndTypes(100, "Box", inner);
        for (int32_t depth = 1; depth < 10000; ++depth) w.ClassWithId(100 + depth, 100);
        w.ObjectNull();
        w.MemberReference(4);
    };
    ExpectRefused(parts.Build());
}

// One wide class and many short records that each stand for all its members as nulls: a few
// bytes per record, but each would take memory for a thousand values. Past a fixed total of
// members and member values the stream is refused; well below it, it reads.
TEST(DamagedSaveStreamTest, ManyNullsInFewBytesAreRefusedPastTheTotalOfMemberValues) {
    auto stream = [](int32_t copies) {
        return FullRecordStream([copies](SaveStreamParts& p) {
            p.after = [copies](NrbfWriter& w, const SaveStreamParts& q) {
                // The usual lists and arrays are still written, so the root's references resolve
                // and the added objects are the only difference from a valid stream.
                SaveStreamParts::ListsAndArrays(w, q);
                std::vector<NrbfMemberType> wide(
                    static_cast<size_t>(NrbfReader::kMaxMembers),
                    {"m", NrbfBinaryType::Object, NrbfPrimitiveType::None, {}, 0});
                // The vector is filled with copies of one description, so each member is given its
                // index as a name of its own.
                for (size_t i = 0; i < wide.size(); ++i) wide[i].name = std::to_string(i);
                w.SystemClassWithMembersAndTypes(100, "Wide", wide);
                w.ObjectNullMultiple(NrbfReader::kMaxMembers);
                for (int32_t i = 1; i <= copies; ++i) {
                    // One copy takes 14 bytes: 9 for the class-with-id record (type, id, class id)
                    // and 5 for the run of nulls (type, count). 4000 copies come to 56000 bytes,
                    // each standing for kMaxMembers values.
                    w.ClassWithId(100 + i, 100);
                    w.ObjectNullMultiple(NrbfReader::kMaxMembers);
                }
            };
        });
    };
    SaveFile record;
    std::string error;
    // With eight copies the stream must still read, although nothing in the root refers to the
    // wide objects. This shows that the shape of the stream is accepted and that the number of
    // copies is what matters.
    EXPECT_TRUE(SaveFile::FromStream(stream(8), record, error)) << error;
    const std::vector<uint8_t> huge = stream(4000);  // about 56 KB claiming four million values
    ExpectRefused(huge);
    // ExpectRefused accepts any reason, so the stream is read once more to look at the message. It
    // must name the total of member values, which rules out a refusal on some other ground.
    SaveFile again;
    SaveFile::FromStream(huge, again, error);
    EXPECT_NE(error.find("member values in all"), std::string::npos) << error;
}

}  // namespace
}  // namespace orvo::test
