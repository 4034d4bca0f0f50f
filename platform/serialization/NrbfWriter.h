#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/serialization/NrbfTypes.h"

namespace orvo {

// Appends the records of a .NET remoting binary stream to a byte buffer. The caller decides the
// order of the records and their object ids; the writer only encodes them (little-endian
// numbers, strings as UTF-8 after a 7-bit encoded length).
class NrbfWriter {
  public:
    // Header of version 1.0 naming the root object.
    void SerializationHeader(int32_t rootId, int32_t headerId = -1);
    // The display name of the library (assembly) that defines the classes that refer to it.
    void BinaryLibrary(int32_t libraryId, std::string_view name);
    // A class of `libraryId` with its member names and types; the member values follow.
    void ClassWithMembersAndTypes(int32_t objectId, std::string_view className,
                                  std::span<const NrbfMemberType> members, int32_t libraryId);
    // A class of the system library with its member names and types; the values follow.
    void SystemClassWithMembersAndTypes(int32_t objectId, std::string_view className,
                                        std::span<const NrbfMemberType> members);
    // Another object of the class that object `metadataId` described; the values follow.
    void ClassWithId(int32_t objectId, int32_t metadataId);
    void MemberReference(int32_t idRef);
    void BinaryObjectString(int32_t objectId, std::string_view value);
    void ArraySinglePrimitive(int32_t objectId, std::span<const int32_t> values);
    void ObjectNull();
    // `count` null member values in one record (the short form below 256).
    void ObjectNullMultiple(int32_t count);
    void MessageEnd();

    // Member values written inline after a class record.
    void Int32(int32_t value);
    void Single(float value);
    void Boolean(bool value);
    void LengthPrefixedString(std::string_view text);

    const std::vector<uint8_t>& bytes() const { return bytes_; }
    std::vector<uint8_t> Take() { return std::move(bytes_); }

  private:
    void Record(NrbfRecordType type) { bytes_.push_back(static_cast<uint8_t>(type)); }
    void Byte(uint8_t value) { bytes_.push_back(value); }
    void MemberDescription(std::span<const NrbfMemberType> members);

    std::vector<uint8_t> bytes_;
};

}  // namespace orvo
