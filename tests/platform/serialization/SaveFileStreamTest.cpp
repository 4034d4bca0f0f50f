#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "Scripts/SaveFile.h"
#include "platform/serialization/BitCast.h"

namespace orvo {
namespace {

// Spells out a stream byte by byte, as the format describes it.
class Bytes {
  public:
    Bytes& u8(uint8_t v) {
        data.push_back(v);
        return *this;
    }
    Bytes& i32(int32_t v) {
        for (int s = 0; s < 32; s += 8) u8(static_cast<uint8_t>(static_cast<uint32_t>(v) >> s));
        return *this;
    }
    Bytes& f32(float v) { return i32(static_cast<int32_t>(orvo::BitCast<uint32_t>(v))); }
    // Every string here is shorter than 128 bytes: its length takes one byte.
    Bytes& str(std::string_view s) {
        u8(static_cast<uint8_t>(s.size()));
        data.insert(data.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& ids(const std::vector<int32_t>& values) {
        for (int32_t v : values) i32(v);
        return *this;
    }
    std::vector<uint8_t> data;
};

constexpr std::string_view kList =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";

// The stream the game writes for `r`: ids 1 (record), 2 (library), 3 and 4 (lists), 5 and 6
// (their arrays, as long as the lists).
std::vector<uint8_t> Expected(const SaveFile& r) {
    Bytes b;
    // Serialisation header: root 1, header id -1, version 1.0.
    b.u8(0x00).i32(1).i32(-1).i32(1).i32(0);
    // Binary library 2.
    b.u8(0x0C).i32(2).str("Orvo, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    // Class with members and types: object 1, "SaveFile", ten members.
    b.u8(0x05).i32(1).str("SaveFile").i32(10);
    b.str("Playtime").str("NumberOfRuns").str("LongestTime").str("SkillPoints");
    b.str("TotalEnemiesSlain").str("HighestLevel").str("TotalExpCollected").str("BeatenGame");
    b.str("SkillUpgradeIDs").str("UnlockIDs");
    // Binary types: eight primitives, two system classes.
    for (int i = 0; i < 8; ++i) b.u8(0);
    b.u8(3).u8(3);
    // Single, Int32, Single, Int32, Int32, Int32, Int32, Boolean; then the lists' class name.
    b.u8(11).u8(8).u8(11).u8(8).u8(8).u8(8).u8(8).u8(1).str(kList).str(kList);
    b.i32(2);  // library
    // The values in member order; the lists by reference.
    b.f32(r.Playtime).i32(r.NumberOfRuns).f32(r.LongestTime).i32(r.SkillPoints);
    b.i32(r.TotalEnemiesSlain).i32(r.HighestLevel).i32(r.TotalExpCollected);
    b.u8(r.BeatenGame ? 1 : 0);
    b.u8(0x09).i32(3);  // member reference 3
    b.u8(0x09).i32(4);  // member reference 4
    // System class with members and types: object 3, the list, members _items, _size,
    // _version: a primitive array of Int32, then two Int32.
    b.u8(0x04).i32(3).str(kList).i32(3).str("_items").str("_size").str("_version");
    b.u8(7).u8(0).u8(0).u8(8).u8(8).u8(8);
    const int32_t skills = static_cast<int32_t>(r.SkillUpgradeIDs.size());
    const int32_t unlocks = static_cast<int32_t>(r.UnlockIDs.size());
    b.u8(0x09).i32(5).i32(skills).i32(skills);
    // Class with id: object 4 of the class object 3 described.
    b.u8(0x01).i32(4).i32(3);
    b.u8(0x09).i32(6).i32(unlocks).i32(unlocks);
    // Array single primitive: object 5, length, Int32, elements; then object 6.
    b.u8(0x0F).i32(5).i32(skills).u8(8).ids(r.SkillUpgradeIDs);
    b.u8(0x0F).i32(6).i32(unlocks).u8(8).ids(r.UnlockIDs);
    b.u8(0x0B);  // message end
    return b.data;
}

SaveFile Full() {
    SaveFile r;
    r.Playtime = 3723.25f;
    r.NumberOfRuns = 17;
    r.LongestTime = 1250.5f;
    r.SkillPoints = 980;
    r.TotalEnemiesSlain = 40123;
    r.HighestLevel = 31;
    r.TotalExpCollected = 777777;
    r.BeatenGame = true;
    r.SkillUpgradeIDs = {101, 101, 205, -3};
    r.UnlockIDs = {2};
    return r;
}

TEST(SaveFileStreamTest, TheWriterEmitsExactlyTheListedRecords) {
    struct Case {
        const char* name;
        SaveFile record;
    } cases[] = {{"fresh record", SaveFile{}}, {"full record", Full()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.record.ToStream(), Expected(c.record));
    }
}

TEST(SaveFileStreamTest, WhatTheWriterEmitsReadsBackAsTheSameRecord) {
    SaveFile emptyLists = Full();
    emptyLists.SkillUpgradeIDs.clear();
    emptyLists.UnlockIDs.clear();
    for (const SaveFile& record : {SaveFile{}, Full(), emptyLists}) {
        SaveFile read;
        read.SkillPoints = -1;
        std::string error;
        ASSERT_TRUE(SaveFile::FromStream(record.ToStream(), read, error)) << error;
        EXPECT_EQ(read, record);
    }
}

}  // namespace
}  // namespace orvo
