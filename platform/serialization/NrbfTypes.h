#pragma once

#include <cstdint>
#include <string>

namespace orvo {

// Record, member and primitive type codes of the .NET remoting binary stream format, with the
// values the format gives them.
enum class NrbfRecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class NrbfBinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class NrbfPrimitiveType : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// One member of a class record: its name, its binary type and the additional type information
// that binary type carries (a primitive type, or a class name with the library that holds it).
struct NrbfMemberType {
    std::string name;
    NrbfBinaryType binaryType = NrbfBinaryType::Primitive;
    NrbfPrimitiveType primitiveType = NrbfPrimitiveType::None;  // Primitive, PrimitiveArray
    std::string className;                                      // SystemClass, Class
    int32_t libraryId = 0;                                      // Class

    static NrbfMemberType Primitive(std::string name, NrbfPrimitiveType type) {
        return {std::move(name), NrbfBinaryType::Primitive, type, {}, 0};
    }
    static NrbfMemberType PrimitiveArray(std::string name, NrbfPrimitiveType type) {
        return {std::move(name), NrbfBinaryType::PrimitiveArray, type, {}, 0};
    }
    static NrbfMemberType SystemClass(std::string name, std::string className) {
        return {std::move(name), NrbfBinaryType::SystemClass, NrbfPrimitiveType::None,
                std::move(className), 0};
    }
};

// Size in bytes of a primitive with a fixed size, 0 for the others (Char, Decimal, Null, String
// and codes the format does not define).
constexpr size_t NrbfFixedSize(NrbfPrimitiveType type) {
    switch (type) {
        case NrbfPrimitiveType::Boolean:
        case NrbfPrimitiveType::Byte:
        case NrbfPrimitiveType::SByte:
            return 1;
        case NrbfPrimitiveType::Int16:
        case NrbfPrimitiveType::UInt16:
            return 2;
        case NrbfPrimitiveType::Int32:
        case NrbfPrimitiveType::UInt32:
        case NrbfPrimitiveType::Single:
            return 4;
        case NrbfPrimitiveType::Double:
        case NrbfPrimitiveType::Int64:
        case NrbfPrimitiveType::UInt64:
        case NrbfPrimitiveType::TimeSpan:
        case NrbfPrimitiveType::DateTime:
            return 8;
        default:
            return 0;
    }
}

}  // namespace orvo
