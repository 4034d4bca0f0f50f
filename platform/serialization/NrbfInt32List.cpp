/*
 * Writes and reads lists of 32-bit integers as class objects that point to a separate element
 * array. Writing emits either the full class description or a reuse of an earlier one, followed by
 * the same three member values. Reading goes the other way over a finished graph: from a member
 * value to the list object, its layout, its three members and the array. It refuses anything whose
 * shape differs and hands out only the entries the list counts as used.
 */
#include "platform/serialization/NrbfInt32List.h"

namespace orvo {

namespace {

// Ends at the comma after the element type, so the library part of the name may differ while a
// list of another element type still fails to match.
constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[System.Int32,";

// The order must match Members(), since the values go out without their names. Only a reference to
// the array is written here; the array itself has to be written as object `itemsId` by the caller.
void WriteValues(NrbfWriter& out, int32_t itemsId, std::span<const int32_t> values) {
    out.MemberReference(itemsId);
    out.Int32(static_cast<int32_t>(values.size()));
    // The list as it stands after its entries were appended one by one.
    out.Int32(static_cast<int32_t>(values.size()));
}

bool IsInt32(const NrbfMemberType& m, NrbfBinaryType binary) {
    return m.binaryType == binary && m.primitiveType == NrbfPrimitiveType::Int32;
}

}  // namespace

std::array<NrbfMemberType, 3> NrbfInt32List::Members() {
    return {NrbfMemberType::PrimitiveArray("_items", NrbfPrimitiveType::Int32),
            NrbfMemberType::Primitive("_size", NrbfPrimitiveType::Int32),
            NrbfMemberType::Primitive("_version", NrbfPrimitiveType::Int32)};
}

NrbfMemberType NrbfInt32List::MemberType(std::string name) {
    return NrbfMemberType::SystemClass(std::move(name), std::string(kTypeName));
}

void NrbfInt32List::WriteFirst(NrbfWriter& out, int32_t objectId, int32_t itemsId,
                               std::span<const int32_t> values) {
    std::array<NrbfMemberType, 3> members = Members();
    out.SystemClassWithMembersAndTypes(objectId, kTypeName, members);
    WriteValues(out, itemsId, values);
}

// Object `firstListId` must already have gone out with its description, because a reader looks
// that id up among the records it has already passed.
void NrbfInt32List::WriteAgain(NrbfWriter& out, int32_t objectId, int32_t firstListId,
                               int32_t itemsId, std::span<const int32_t> values) {
    out.ClassWithId(objectId, firstListId);
    WriteValues(out, itemsId, values);
}

bool NrbfInt32List::IsListType(const NrbfMemberType& type) {
    return (type.binaryType == NrbfBinaryType::SystemClass ||
            type.binaryType == NrbfBinaryType::Class) &&
           type.className.starts_with(kListPrefix);
}

bool NrbfInt32List::Read(const NrbfGraph& graph, const NrbfValue& value, std::vector<int32_t>& out,
                         std::string& error) {
    if (value.kind != NrbfValue::Kind::Reference) {
        error = "is not a reference to a list";
        return false;
    }
    const NrbfObject* list = graph.Find(value.reference);
    // Find gives null for an unknown id, and strings and arrays have no layout to look at, so both
    // are refused before LayoutOf.
    if (!list || list->kind != NrbfObject::Kind::Class) {
        error = "refers to object " + std::to_string(value.reference) + ", which is not a list";
        return false;
    }
    const NrbfClassLayout& layout = graph.LayoutOf(*list);
    if (!layout.name.starts_with(kListPrefix)) {
        error = "refers to an object of class " + layout.name + ", not a list of Int32";
        return false;
    }
    const NrbfMemberType* itemsType = nullptr;
    const NrbfMemberType* sizeType = nullptr;
    const NrbfMemberType* versionType = nullptr;
    const NrbfValue* items = graph.Member(*list, "_items", &itemsType);
    const NrbfValue* size = graph.Member(*list, "_size", &sizeType);
    const NrbfValue* version = graph.Member(*list, "_version", &versionType);
    // With exactly three members and all three names found, there is no room for an extra or
    // repeated one. The null checks come first because the type pointers are set only when a
    // member is found.
    if (layout.members.size() != 3 || !items || !size || !version ||
        !IsInt32(*itemsType, NrbfBinaryType::PrimitiveArray) ||
        !IsInt32(*sizeType, NrbfBinaryType::Primitive) ||
        !IsInt32(*versionType, NrbfBinaryType::Primitive)) {
        error = "is a list whose members are not _items, _size and _version of Int32";
        return false;
    }
    const NrbfObject* array =
        items->kind == NrbfValue::Kind::Reference ? graph.Find(items->reference) : nullptr;
    if (!array || array->kind != NrbfObject::Kind::PrimitiveArray ||
        array->elementType != NrbfPrimitiveType::Int32) {
        error = "is a list whose _items is not an array of Int32";
        return false;
    }
    int32_t count = size->AsInt32();
    // The array may be longer than the list: a count of 3 in an array of 4 is accepted and the
    // fourth element ignored. The negative check must precede the cast, which would turn -1 into a
    // huge size.
    if (count < 0 || static_cast<size_t>(count) > array->length()) {
        error = "is a list of " + std::to_string(count) + " entries in an array of " +
                std::to_string(array->length());
        return false;
    }
    // `out` is touched only after every check has passed, so a refused list leaves the caller's
    // earlier contents in place.
    out.clear();
    out.reserve(static_cast<size_t>(count));
    for (size_t i = 0; i < static_cast<size_t>(count); ++i) out.push_back(array->Int32At(i));
    return true;
}

}  // namespace orvo
