/*
 * Converts the progress record to a .NET binary stream and back, with one member table driving
 * both directions. Writing puts out the root object with references in place of its lists, then
 * the list objects, then their element arrays. Reading parses the bytes into an object graph,
 * checks the root's class and member set, then fetches each member by name. The caller's record is
 * assigned only after every member has been read.
 */
#include "Scripts/SaveFile.h"

#include <array>
#include <variant>

#include "platform/serialization/NrbfGraph.h"
#include "platform/serialization/NrbfInt32List.h"
#include "platform/serialization/NrbfReader.h"
#include "platform/serialization/NrbfWriter.h"

namespace orvo {

namespace {

// Written as the root's class name and compared on reading, so changing it would make existing
// save files be refused.
constexpr std::string_view kClassName = "SaveFile";

// Object ids of the stream this program writes: the record, its library, then the lists in
// member order, then their element arrays in the same order.
constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
// With the two lists of the table, the list objects take ids 3 and 4 and their arrays 5 and 6.
constexpr int32_t kFirstListId = 3;

using IntList = std::vector<int32_t>;
using Field =
    std::variant<float SaveFile::*, int32_t SaveFile::*, bool SaveFile::*, IntList SaveFile::*>;
// Pairs a member's name in the stream with a pointer to the field. The variant's alternative also
// fixes the type: it selects the declared type, the write call and the read call.
struct Member {
    const char* name;
    Field field;
};

// The record's members in the order of the stream, each with the field it holds: the one table
// the member list, the writer and the reader walk.
const std::array<Member, 10> kMembers = {{
    {"Playtime", &SaveFile::Playtime},
    {"NumberOfRuns", &SaveFile::NumberOfRuns},
    {"LongestTime", &SaveFile::LongestTime},
    {"SkillPoints", &SaveFile::SkillPoints},
    {"TotalEnemiesSlain", &SaveFile::TotalEnemiesSlain},
    {"HighestLevel", &SaveFile::HighestLevel},
    {"TotalExpCollected", &SaveFile::TotalExpCollected},
    {"BeatenGame", &SaveFile::BeatenGame},
    {"SkillUpgradeIDs", &SaveFile::SkillUpgradeIDs},
    {"UnlockIDs", &SaveFile::UnlockIDs},
}};

// Merges several lambdas into one callable, so that std::visit picks the one taking the
// alternative held. An alternative with no matching lambda fails to compile, so a new field type
// must be handled at each visit.
template <class... Fn>
struct Overloaded : Fn... {
    using Fn::operator()...;
};
template <class... Fn>
Overloaded(Fn...) -> Overloaded<Fn...>;

// Builds the declared name and type of every member in table order. ToStream must write the values
// in that same order, because the values themselves carry no names.
std::array<NrbfMemberType, kMembers.size()> Members() {
    using P = NrbfPrimitiveType;
    std::array<NrbfMemberType, kMembers.size()> types;
    for (size_t i = 0; i < kMembers.size(); ++i) {
        const char* name = kMembers[i].name;
        types[i] = std::visit(
            Overloaded{
                [&](float SaveFile::*) { return NrbfMemberType::Primitive(name, P::Single); },
                [&](int32_t SaveFile::*) { return NrbfMemberType::Primitive(name, P::Int32); },
                [&](bool SaveFile::*) { return NrbfMemberType::Primitive(name, P::Boolean); },
                [&](IntList SaveFile::*) { return NrbfInt32List::MemberType(name); }},
            kMembers[i].field);
    }
    return types;
}

// The list members of `record`, in member order.
std::vector<const IntList*> ListsOf(const SaveFile& record) {
    std::vector<const IntList*> lists;
    for (const Member& m : kMembers) {
        // get_if gives null for the float, integer and bool members, so only lists are collected.
        // The pointers lead into `record` itself and are valid only while it lives.
        if (auto* list = std::get_if<IntList SaveFile::*>(&m.field))
            lists.push_back(&(record.**list));
    }
    return lists;
}

// Reads the members of a "SaveFile" object by name, checking each one's declared type.
class RecordReader {
  public:
    RecordReader(const NrbfGraph& graph, const NrbfObject& root, std::string& error)
        : graph_(graph), root_(root), error_(error) {}

    // Shared by the three typed readers below: on success `value` points at the member's value,
    // and its declared type has been matched, so the caller's As... call fits what is stored. On
    // failure the reason is already in the error string.
    bool Primitive(std::string_view name, NrbfPrimitiveType type, const NrbfValue*& value) {
        const NrbfMemberType* declared = nullptr;
        value = graph_.Member(root_, name, &declared);
        if (!value) return Fail(name, "is missing");
        // Both parts must match: an Int32 where a Single is expected is refused, not converted.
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
        if (!NrbfInt32List::IsListType(*declared)) {
            return Fail(name, "is not declared as a list of Int32");
        }
        // Tested before the list is read, since a null has no list object to follow; the declared
        // type has still been checked above.
        if (v->kind == NrbfValue::Kind::Null) {
            out.clear();
            return true;
        }
        // Read's own reason goes into a separate string, so that Fail can put the member's name in
        // front of it.
        std::string why;
        if (!NrbfInt32List::Read(graph_, *v, out, why)) return Fail(name, why);
        return true;
    }

  private:
    // Returns false in every case, which lets callers record the reason and leave in one
    // statement.
    bool Fail(std::string_view member, std::string_view what) {
        error_ = "member " + std::string(member) + " " + std::string(what);
        return false;
    }

    // All three are references, so the reader must not outlive the graph, the root or the error
    // string; FromStream keeps it as a local beside them.
    const NrbfGraph& graph_;
    const NrbfObject& root_;
    std::string& error_;
};

}  // namespace

std::vector<uint8_t> SaveFile::ToStream() const {
    NrbfWriter out;
    out.SerializationHeader(kRootId);
    out.BinaryLibrary(kLibraryId, kLibraryName);
    std::array<NrbfMemberType, kMembers.size()> members = Members();
    out.ClassWithMembersAndTypes(kRootId, kClassName, members, kLibraryId);
    // The lists are not written yet, so the root holds only their ids. Numbers are given out in
    // table order, the order ListsOf also follows: SkillUpgradeIDs gets 3 and UnlockIDs gets 4.
    int32_t nextListId = kFirstListId;
    for (const Member& m : kMembers) {
        std::visit(Overloaded{[&](float SaveFile::*f) { out.Single(this->*f); },
                              [&](int32_t SaveFile::*f) { out.Int32(this->*f); },
                              [&](bool SaveFile::*f) { out.Boolean(this->*f); },
                              [&](IntList SaveFile::*) { out.MemberReference(nextListId++); }},
                   m.field);
    }
    // Each list object, the later ones sharing the first one's class layout; then the arrays.
    const std::vector<const IntList*> lists = ListsOf(*this);
    const int32_t count = static_cast<int32_t>(lists.size());
    for (int32_t i = 0; i < count; ++i) {
        // Array ids start after the last list id. With two lists, list 3 points to array 5 (3 + 2
        // + 0) and list 4 to array 6 (3 + 2 + 1).
        const int32_t itemsId = kFirstListId + count + i;
        if (i == 0) {
            NrbfInt32List::WriteFirst(out, kFirstListId, itemsId, *lists[i]);
        } else {
            NrbfInt32List::WriteAgain(out, kFirstListId + i, kFirstListId, itemsId, *lists[i]);
        }
    }
    // Repeats the id formula used above; the two must agree, or a list would refer to an array
    // that is not in the stream. An empty list gets its array record too.
    for (int32_t i = 0; i < count; ++i)
        out.ArraySinglePrimitive(kFirstListId + count + i, *lists[i]);
    out.MessageEnd();
    return out.Take();
}

bool SaveFile::FromStream(std::span<const uint8_t> bytes, SaveFile& record, std::string& error) {
    NrbfGraph graph;
    if (!NrbfReader::Read(bytes, graph, error)) return false;
    const NrbfObject& root = *graph.Root();
    // Checked before the class layout is requested below, because a root of another kind, such as
    // an array, is not a save record.
    if (root.kind != NrbfObject::Kind::Class) {
        error = "the root object is not a class instance";
        return false;
    }
    const NrbfClassLayout& layout = graph.LayoutOf(root);
    if (layout.name != kClassName || layout.systemClass) {
        error = "the root object is a " + layout.name + ", not a " + std::string(kClassName);
        return false;
    }
    // An exact count, together with the successful lookup of all ten table names below, leaves no
    // room for an unknown extra member.
    if (layout.members.size() != Members().size()) {
        error = "the root object has " + std::to_string(layout.members.size()) + " members, not " +
                std::to_string(Members().size());
        return false;
    }
    // Compares each name with the ones before it, at most 45 comparisons for ten members. A
    // repeated name is thus reported as such, before any lookup by name could meet two candidates.
    for (size_t i = 0; i < layout.members.size(); ++i) {
        for (size_t k = 0; k < i; ++k) {
            if (layout.members[i].name == layout.members[k].name) {
                error = "member " + layout.members[i].name + " appears twice";
                return false;
            }
        }
    }
    // Filled in place of `record`, so a failure on the last member, after nine good ones, still
    // leaves the caller's data untouched.
    SaveFile read;
    RecordReader r(graph, root, error);
    for (const Member& m : kMembers) {
        bool ok =
            std::visit(Overloaded{[&](float SaveFile::*f) { return r.Single(m.name, read.*f); },
                                  [&](int32_t SaveFile::*f) { return r.Int32(m.name, read.*f); },
                                  [&](bool SaveFile::*f) { return r.Boolean(m.name, read.*f); },
                                  [&](IntList SaveFile::*f) { return r.List(m.name, read.*f); }},
                       m.field);
        // Stops at the first bad member; the reader has already put its reason in `error`.
        if (!ok) return false;
    }
    record = std::move(read);
    return true;
}

}  // namespace orvo
