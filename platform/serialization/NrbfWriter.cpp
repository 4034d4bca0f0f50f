/*
 * Turns calls into the bytes of the stream, appended to one buffer that is never patched
 * afterwards. Each record method writes a one-byte record code and then its fields in a fixed
 * order, built from the small encoders for numbers and strings. No lengths of records or padding
 * are written, so a missing or misordered field shifts the meaning of everything after it. After a
 * class record the caller must write one value per member, in the declared order: bare bytes for
 * primitives, records such as a string, reference or null for the rest.
 */
#include "platform/serialization/NrbfWriter.h"
#include "platform/serialization/BitCast.h"

#include <cstring>

namespace orvo {

void NrbfWriter::SerializationHeader(int32_t rootId, int32_t headerId) {
    Record(NrbfRecordType::SerializedStreamHeader);
    Int32(rootId);
    Int32(headerId);
    Int32(1);  // major version
    Int32(0);  // minor version
}

void NrbfWriter::BinaryLibrary(int32_t libraryId, std::string_view name) {
    Record(NrbfRecordType::BinaryLibrary);
    Int32(libraryId);
    LengthPrefixedString(name);
}

void NrbfWriter::ClassWithMembersAndTypes(int32_t objectId, std::string_view className,
                                          std::span<const NrbfMemberType> members,
                                          int32_t libraryId) {
    Record(NrbfRecordType::ClassWithMembersAndTypes);
    Int32(objectId);
    LengthPrefixedString(className);
    MemberDescription(members);
    // The library id comes after the member description; the system class record has no such
    // field, and its record code is what tells a reader so.
    Int32(libraryId);
}

void NrbfWriter::SystemClassWithMembersAndTypes(int32_t objectId, std::string_view className,
                                                std::span<const NrbfMemberType> members) {
    Record(NrbfRecordType::SystemClassWithMembersAndTypes);
    Int32(objectId);
    LengthPrefixedString(className);
    MemberDescription(members);
}

// Member count, the names, the binary types, then the additional information of each member
// whose binary type carries one.
void NrbfWriter::MemberDescription(std::span<const NrbfMemberType> members) {
    Int32(static_cast<int32_t>(members.size()));
    for (const NrbfMemberType& m : members) LengthPrefixedString(m.name);
    for (const NrbfMemberType& m : members) Byte(static_cast<uint8_t>(m.binaryType));
    // The order must match the two loops above, since these entries carry no member index; a
    // reader pairs them up by the binary types alone.
    for (const NrbfMemberType& m : members) {
        switch (m.binaryType) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray:
                Byte(static_cast<uint8_t>(m.primitiveType));
                break;
            case NrbfBinaryType::SystemClass:
                LengthPrefixedString(m.className);
                break;
            case NrbfBinaryType::Class:
                LengthPrefixedString(m.className);
                Int32(m.libraryId);
                break;
            // String, Object, ObjectArray and StringArray carry nothing here, not even a filler
            // byte.
            default:
                break;
        }
    }
}

void NrbfWriter::ClassWithId(int32_t objectId, int32_t metadataId) {
    Record(NrbfRecordType::ClassWithId);
    Int32(objectId);
    Int32(metadataId);
}

void NrbfWriter::MemberReference(int32_t idRef) {
    Record(NrbfRecordType::MemberReference);
    Int32(idRef);
}

void NrbfWriter::BinaryObjectString(int32_t objectId, std::string_view value) {
    Record(NrbfRecordType::BinaryObjectString);
    Int32(objectId);
    LengthPrefixedString(value);
}

void NrbfWriter::ArraySinglePrimitive(int32_t objectId, std::span<const int32_t> values) {
    Record(NrbfRecordType::ArraySinglePrimitive);
    Int32(objectId);
    // Counts elements, not bytes. The element type is given once, so the values follow without
    // record codes: three values take 1 + 4 + 4 + 1 + 12 = 22 bytes.
    Int32(static_cast<int32_t>(values.size()));
    Byte(static_cast<uint8_t>(NrbfPrimitiveType::Int32));
    for (int32_t v : values) Int32(v);
}

void NrbfWriter::ObjectNull() {
    Record(NrbfRecordType::ObjectNull);
}

void NrbfWriter::ObjectNullMultiple(int32_t count) {
    // The short form holds its count in one byte, so 255 gives 0D FF, while 256 needs the long
    // form, 0E 00 01 00 00.
    if (count < 256) {
        Record(NrbfRecordType::ObjectNullMultiple256);
        Byte(static_cast<uint8_t>(count));
    } else {
        Record(NrbfRecordType::ObjectNullMultiple);
        Int32(count);
    }
}

void NrbfWriter::MessageEnd() {
    Record(NrbfRecordType::MessageEnd);
}

void NrbfWriter::Int32(int32_t value) {
    uint32_t u = static_cast<uint32_t>(value);
    // Shifting the unsigned value makes the byte order independent of the host: 300 gives 2C 01 00
    // 00.
    for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<uint8_t>(u >> shift));
}

void NrbfWriter::Single(float value) {
    // Keeps the bit pattern rather than converting the number: 1.0f is 3F800000, written 00 00 80
    // 3F.
    Int32(static_cast<int32_t>(BitCast<uint32_t>(value)));
}

void NrbfWriter::Boolean(bool value) {
    Byte(value ? 1 : 0);
}

void NrbfWriter::LengthPrefixedString(std::string_view text) {
    // The length is in bytes, seven bits per byte, low bits first; the high bit says more follow.
    uint32_t length = static_cast<uint32_t>(text.size());
    // Runs at least once, so an empty text still writes a length byte of 0. A length of 300 gives
    // AC 02: the low bits 2C with the high bit set, then 2.
    do {
        uint8_t low = length & 0x7F;
        length >>= 7;
        Byte(length ? static_cast<uint8_t>(low | 0x80) : low);
    } while (length);
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

}  // namespace orvo
