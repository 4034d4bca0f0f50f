#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/serialization/NrbfGraph.h"

namespace orvo {

// Reads a .NET remoting binary stream into an NrbfGraph of plain data. It takes the records a
// serialiser uses for classes, primitives, strings and single-dimension primitive arrays, in any
// order the format allows, and refuses everything else: a record that is not known or not
// expected where it stands, a stream that ends early or goes on after its end, a length beyond
// the remaining bytes or above a sane bound, an id used twice, a reference to an id the stream
// does not hold. Every allocation is bounded by the bytes actually present and by fixed totals
// (objects, declared members and member values, so that a few bytes that stand for many nulls
// cannot claim much memory), nesting is bounded, and no exception leaves it.
class NrbfReader {
  public:
    static constexpr size_t kMaxStringBytes = 64 * 1024;
    static constexpr int32_t kMaxMembers = 1024;
    static constexpr int kMaxNesting = 32;
    // Totals over the whole stream, far above any save record.
    static constexpr size_t kMaxObjects = 4096;
    static constexpr size_t kMaxMemberSlots = 65536;  // declared members plus member values

    // False with a one-line reason (where and what) when `bytes` is not a stream it takes;
    // `graph` is then left holding whatever was read before the fault.
    static bool Read(std::span<const uint8_t> bytes, NrbfGraph& graph, std::string& error);

  private:
    NrbfReader(std::span<const uint8_t> bytes, NrbfGraph& graph) : bytes_(bytes), graph_(graph) {}

    bool Stream();
    bool Header();
    bool Library();
    bool Object(NrbfRecordType type, int depth, int32_t& id);
    bool ClassRecord(NrbfRecordType type, NrbfObject*& object);
    bool Members(NrbfClassLayout& layout);
    bool Values(NrbfObject& object, int depth);
    bool RecordValue(NrbfObject& object, size_t memberCount, int depth);
    bool Primitive(NrbfPrimitiveType type, NrbfValue& value);
    bool PrimitiveArray(NrbfObject& object);
    bool NewObject(int32_t id, NrbfObject*& object);
    bool CheckReferences();
    bool TakeMemberSlots(size_t count, const std::string& what);

    bool Byte(uint8_t& value, const char* what);
    bool Int32(int32_t& value, const char* what);
    bool String(std::string& text, const char* what);
    bool Fail(const std::string& what);
    size_t remaining() const { return bytes_.size() - pos_; }

    std::span<const uint8_t> bytes_;
    NrbfGraph& graph_;
    size_t pos_ = 0;
    size_t recordStart_ = 0;
    size_t memberSlots_ = 0;
    std::map<int32_t, size_t> layoutOfObject_;
    std::string error_;
};

}  // namespace orvo
