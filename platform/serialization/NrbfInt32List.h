#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/serialization/NrbfGraph.h"
#include "platform/serialization/NrbfWriter.h"

namespace orvo {

// The .NET class library's generic list of 32-bit integers as a serialiser stores it: an object
// of the system class below with the members "_items" (the element array, as long as the list's
// capacity), "_size" (the count) and "_version" (a modification counter).
class NrbfInt32List {
  public:
    static constexpr std::string_view kTypeName =
        "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, "
        "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";

    static std::array<NrbfMemberType, 3> Members();
    // The member type a class uses for a field holding such a list.
    static NrbfMemberType MemberType(std::string name);

    // The list object with the description of its members (the first list of a stream).
    static void WriteFirst(NrbfWriter& out, int32_t objectId, int32_t itemsId,
                           std::span<const int32_t> values);
    // A further list that reuses the description written with object `firstListId`.
    static void WriteAgain(NrbfWriter& out, int32_t objectId, int32_t firstListId, int32_t itemsId,
                           std::span<const int32_t> values);

    // Whether a member declared with `type` may hold such a list: a class named as above (any
    // library build of the same list of Int32).
    static bool IsListType(const NrbfMemberType& type);
    // The first count entries of the list `value` refers to. False with a reason when it is not
    // such a list or its count does not fit its array.
    static bool Read(const NrbfGraph& graph, const NrbfValue& value, std::vector<int32_t>& out,
                     std::string& error);
};

}  // namespace orvo
