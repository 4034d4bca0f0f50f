#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Scripts/SaveFile.h"
#include "platform/serialization/NrbfInt32List.h"
#include "platform/serialization/NrbfWriter.h"

namespace orvo::test {

// The parts of a save stream, each of which a test may replace to build a variation a real
// serialiser may write, or a damaged one. By default they make the stream of `record` with
// the root 1, the library 2, the lists 3 and 4 and their arrays 5 and 6.
struct SaveStreamParts {
    SaveFile record;
    int32_t rootId = 1;
    int32_t headerRootId = 0;  // the id the header names; 0 names the root
    int32_t libraryId = 2;
    int32_t classLibraryId = 0;  // the library the root's class names; 0 names the one above
    std::string library = "Orvo, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    std::string rootClass = "SaveFile";
    std::vector<NrbfMemberType> members = Members();
    // Objects written after the library, before the root.
    std::function<void(NrbfWriter&, const SaveStreamParts&)> before;
    // The root's member values.
    std::function<void(NrbfWriter&, const SaveStreamParts&)> values = PrimitiveValues;
    // Everything after the root's values, up to the message end.
    std::function<void(NrbfWriter&, const SaveStreamParts&)> after = ListsAndArrays;
    bool messageEnd = true;

    std::vector<uint8_t> Build() const {
        NrbfWriter w;
        w.SerializationHeader(headerRootId ? headerRootId : rootId);
        w.BinaryLibrary(libraryId, library);
        if (before) before(w, *this);
        w.ClassWithMembersAndTypes(rootId, rootClass, members,
                                   classLibraryId ? classLibraryId : libraryId);
        values(w, *this);
        if (after) after(w, *this);
        if (messageEnd) w.MessageEnd();
        return w.Take();
    }

    static std::vector<NrbfMemberType> Members() {
        using P = NrbfPrimitiveType;
        return {NrbfMemberType::Primitive("Playtime", P::Single),
                NrbfMemberType::Primitive("NumberOfRuns", P::Int32),
                NrbfMemberType::Primitive("LongestTime", P::Single),
                NrbfMemberType::Primitive("SkillPoints", P::Int32),
                NrbfMemberType::Primitive("TotalEnemiesSlain", P::Int32),
                NrbfMemberType::Primitive("HighestLevel", P::Int32),
                NrbfMemberType::Primitive("TotalExpCollected", P::Int32),
                NrbfMemberType::Primitive("BeatenGame", P::Boolean),
                NrbfInt32List::MemberType("SkillUpgradeIDs"),
                NrbfInt32List::MemberType("UnlockIDs")};
    }

    // The eight primitives, then references to the lists 3 and 4.
    static void PrimitiveValues(NrbfWriter& w, const SaveStreamParts& p) {
        Primitives(w, p.record);
        w.MemberReference(3);
        w.MemberReference(4);
    }
    static void Primitives(NrbfWriter& w, const SaveFile& r) {
        w.Single(r.Playtime);
        w.Int32(r.NumberOfRuns);
        w.Single(r.LongestTime);
        w.Int32(r.SkillPoints);
        w.Int32(r.TotalEnemiesSlain);
        w.Int32(r.HighestLevel);
        w.Int32(r.TotalExpCollected);
        w.Boolean(r.BeatenGame);
    }
    static void ListsAndArrays(NrbfWriter& w, const SaveStreamParts& p) {
        NrbfInt32List::WriteFirst(w, 3, 5, p.record.SkillUpgradeIDs);
        NrbfInt32List::WriteAgain(w, 4, 3, 6, p.record.UnlockIDs);
        w.ArraySinglePrimitive(5, p.record.SkillUpgradeIDs);
        w.ArraySinglePrimitive(6, p.record.UnlockIDs);
    }
    // A list object with every part given: the description (or a reuse of list `reuse`'s),
    // the array it refers to and the count and counter it claims.
    static void List(NrbfWriter& w, int32_t id, int32_t itemsId, int32_t size, int32_t reuse = 0) {
        if (reuse) {
            w.ClassWithId(id, reuse);
        } else {
            auto members = NrbfInt32List::Members();
            w.SystemClassWithMembersAndTypes(id, NrbfInt32List::kTypeName, members);
        }
        w.MemberReference(itemsId);
        w.Int32(size);
        w.Int32(size);
    }
};

inline SaveFile FullRecord() {
    SaveFile r;
    r.Playtime = 812.5f;
    r.NumberOfRuns = 9;
    r.LongestTime = 640.25f;
    r.SkillPoints = 1500;
    r.TotalEnemiesSlain = 2345;
    r.HighestLevel = 18;
    r.TotalExpCollected = 9876;
    r.BeatenGame = true;
    r.SkillUpgradeIDs = {4, 4, 11};
    r.UnlockIDs = {1, 3};
    return r;
}

// The stream of FullRecord() with `vary` (if any) applied to its parts.
inline std::vector<uint8_t> FullRecordStream(
    const std::function<void(SaveStreamParts&)>& vary = {}) {
    SaveStreamParts parts;
    parts.record = FullRecord();
    if (vary) vary(parts);
    return parts.Build();
}

// A named change to the parts of FullRecord()'s stream, one row of a table of variations.
struct StreamVariation {
    const char* name;
    std::function<void(SaveStreamParts&)> vary;
};

}  // namespace orvo::test
