/*
 * Converts the progress record to and from a .NET binary object stream. Writing is positional:
 * Members declares names and types, and ToStream then emits the values in that same order, with
 * the lists as separate objects reached by id. Reading goes by name instead: the bytes become an
 * object graph, the root's shape is checked, and RecordReader fetches each member, so a stream
 * with its members in another order is still accepted. A result reaches the caller's record only
 * once all of it has been read.
 */
#include "Scripts/SaveFile.h"

#include <array>

#include "platform/serialization/NrbfGraph.h"
#include "platform/serialization/NrbfInt32List.h"
#include "platform/serialization/NrbfReader.h"
#include "platform/serialization/NrbfWriter.h"

namespace orvo {

namespace {

constexpr std::string_view kClassName = "SaveFile";

// Object ids of the stream this program writes: the record, its library, the two lists and
// their element arrays.
constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kSkillListId = 3;
constexpr int32_t kUnlockListId = 4;
constexpr int32_t kSkillItemsId = 5;
constexpr int32_t kUnlockItemsId = 6;

// Must match the order of the value writes in ToStream, since the values carry no names of their
// own. FromStream uses only the count, so a new member also needs a read there.
std::array<NrbfMemberType, 10> Members() {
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

// Reads the members of a "SaveFile" object by name, checking each one's declared type.
class RecordReader {
  public:
    // Holds references only, so the graph, the root and the error string must outlive the reader.
    RecordReader(const NrbfGraph& graph, const NrbfObject& root, std::string& error)
        : graph_(graph), root_(root), error_(error) {}

    // On success value points at the member's value and its declared type has been checked, so the
    // caller may convert it directly. declared is read only after value proves non-null.
    bool Primitive(std::string_view name, NrbfPrimitiveType type, const NrbfValue*& value) {
        const NrbfMemberType* declared = nullptr;
        value = graph_.Member(root_, name, &declared);
        if (!value) return Fail(name, "is missing");
        if (declared->binaryType != NrbfBinaryType::Primitive || declared->primitiveType != type) {
            return Fail(name, "does not have the expected type");
        }
        return true;
    }
    bool Single(std::string_view name, float& out) {
        const NrbfValue* v = nullptr;
        if (!Primitive(name, NrbfPrimitiveType::Single, v)) return false;
        out = v->AsSingle();
        return true;
    }
    bool Int32(std::string_view name, int32_t& out) {
        const NrbfValue* v = nullptr;
        if (!Primitive(name, NrbfPrimitiveType::Int32, v)) return false;
        out = v->AsInt32();
        return true;
    }
    bool Boolean(std::string_view name, bool& out) {
        const NrbfValue* v = nullptr;
        if (!Primitive(name, NrbfPrimitiveType::Boolean, v)) return false;
        out = v->AsBoolean();
        return true;
    }
    // A null list (a conforming stream may hold one) reads as an empty list.
    bool List(std::string_view name, std::vector<int32_t>& out) {
        const NrbfMemberType* declared = nullptr;
        const NrbfValue* v = graph_.Member(root_, name, &declared);
        if (!v) return Fail(name, "is missing");
        // The declared type is checked before the null case, so a null in a member of another type
        // is still rejected.
        if (!NrbfInt32List::IsListType(*declared)) {
            return Fail(name, "is not declared as a list of Int32");
        }
        if (v->kind == NrbfValue::Kind::Null) {
            out.clear();
            return true;
        }
        std::string why;
        if (!NrbfInt32List::Read(graph_, *v, out, why)) return Fail(name, why);
        return true;
    }

  private:
    // Returns false so that callers can record the reason and fail in one statement.
    bool Fail(std::string_view member, std::string_view what) {
        error_ = "member " + std::string(member) + " " + std::string(what);
        return false;
    }

    const NrbfGraph& graph_;
    const NrbfObject& root_;
    std::string& error_;
};

}  // namespace

std::vector<uint8_t> SaveFile::ToStream() const {
    NrbfWriter out;
    out.SerializationHeader(kRootId);
    out.BinaryLibrary(kLibraryId, kLibraryName);
    std::array<NrbfMemberType, 10> members = Members();
    out.ClassWithMembersAndTypes(kRootId, kClassName, members, kLibraryId);
    // Values follow bare, in the order of Members; swapping two of the same type would still write
    // a well-formed stream, but with the fields exchanged.
    out.Single(Playtime);
    out.Int32(NumberOfRuns);
    out.Single(LongestTime);
    out.Int32(SkillPoints);
    out.Int32(TotalEnemiesSlain);
    out.Int32(HighestLevel);
    out.Int32(TotalExpCollected);
    out.Boolean(BeatenGame);
    // The record holds only ids here; the lists and then their element arrays follow as objects of
    // their own.
    out.MemberReference(kSkillListId);
    out.MemberReference(kUnlockListId);
    NrbfInt32List::WriteFirst(out, kSkillListId, kSkillItemsId, SkillUpgradeIDs);
    // Refers back to the first list's id for the class layout, so it must come after WriteFirst.
    NrbfInt32List::WriteAgain(out, kUnlockListId, kSkillListId, kUnlockItemsId, UnlockIDs);
    out.ArraySinglePrimitive(kSkillItemsId, SkillUpgradeIDs);
    out.ArraySinglePrimitive(kUnlockItemsId, UnlockIDs);
    out.MessageEnd();
    return out.Take();
}

bool SaveFile::FromStream(std::span<const uint8_t> bytes, SaveFile& record, std::string& error) {
    NrbfGraph graph;
    if (!NrbfReader::Read(bytes, graph, error)) return false;
    const NrbfObject& root = *graph.Root();
    if (root.kind != NrbfObject::Kind::Class) {
        error = "the root object is not a class instance";
        return false;
    }
    const NrbfClassLayout& layout = graph.LayoutOf(root);
    if (layout.name != kClassName || layout.systemClass) {
        error = "the root object is a " + layout.name + ", not a " + std::string(kClassName);
        return false;
    }
    // With ten members, no name twice and all ten expected names found below, there is no room for
    // an unknown member.
    if (layout.members.size() != Members().size()) {
        error = "the root object has " + std::to_string(layout.members.size()) + " members, not " +
                std::to_string(Members().size());
        return false;
    }
    for (size_t i = 0; i < layout.members.size(); ++i) {
        for (size_t k = 0; k < i; ++k) {
            if (layout.members[i].name == layout.members[k].name) {
                error = "member " + layout.members[i].name + " appears twice";
                return false;
            }
        }
    }
    SaveFile read;
    RecordReader r(graph, root, error);
    // The chain stops at the first failure, so error keeps the reason for that member.
    bool ok =
        r.Single("Playtime", read.Playtime) && r.Int32("NumberOfRuns", read.NumberOfRuns) &&
        r.Single("LongestTime", read.LongestTime) && r.Int32("SkillPoints", read.SkillPoints) &&
        r.Int32("TotalEnemiesSlain", read.TotalEnemiesSlain) &&
        r.Int32("HighestLevel", read.HighestLevel) &&
        r.Int32("TotalExpCollected", read.TotalExpCollected) &&
        r.Boolean("BeatenGame", read.BeatenGame) &&
        r.List("SkillUpgradeIDs", read.SkillUpgradeIDs) && r.List("UnlockIDs", read.UnlockIDs);
    if (!ok) return false;
    record = std::move(read);
    return true;
}

}  // namespace orvo
