#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/serialization/NrbfTypes.h"

namespace orvo {

// A member value as a stream holds it: null, a primitive (raw little-endian bits) or the id of
// an object written elsewhere in the stream or inline.
struct NrbfValue {
    enum class Kind : uint8_t { Null, Primitive, Reference };
    Kind kind = Kind::Null;
    NrbfPrimitiveType type = NrbfPrimitiveType::None;
    uint64_t bits = 0;
    int32_t reference = 0;

    bool Is(NrbfPrimitiveType t) const { return kind == Kind::Primitive && type == t; }
    int32_t AsInt32() const { return static_cast<int32_t>(static_cast<uint32_t>(bits)); }
    float AsSingle() const;
    bool AsBoolean() const { return bits != 0; }
};

// The names and types of a class's members, shared by every object of that class in a stream.
struct NrbfClassLayout {
    std::string name;
    bool systemClass = false;
    int32_t libraryId = 0;  // classes outside the system library
    std::vector<NrbfMemberType> members;
};

// One object of a stream: a class instance with one value per member, a single-dimension array
// of a fixed-size primitive type, or a string.
struct NrbfObject {
    enum class Kind : uint8_t { Class, PrimitiveArray, String };
    Kind kind = Kind::Class;
    int32_t id = 0;
    size_t layout = 0;  // Class: index into the graph's layouts
    std::vector<NrbfValue> values;
    NrbfPrimitiveType elementType = NrbfPrimitiveType::None;  // PrimitiveArray
    std::vector<uint8_t> elements;                            // PrimitiveArray: raw, little-endian
    std::string text;                                         // String

    size_t length() const;  // PrimitiveArray: number of elements
    int32_t Int32At(size_t index) const;
};

// Everything a stream held, by id. Nothing in it is more than data: no type named by the stream
// is ever created; callers look up the shapes they know and refuse the rest.
class NrbfGraph {
  public:
    int32_t rootId = 0;

    const NrbfObject* Find(int32_t id) const;
    const NrbfObject* Root() const { return Find(rootId); }
    const NrbfClassLayout& LayoutOf(const NrbfObject& object) const {
        return layouts_[object.layout];
    }
    // The display name of a library, empty when there is none with that id.
    std::string_view LibraryName(int32_t libraryId) const;
    // The value of member `name` of a class object and its declared type, or null when the class
    // has no such member.
    const NrbfValue* Member(const NrbfObject& object, std::string_view name,
                            const NrbfMemberType** type = nullptr) const;
    size_t objectCount() const { return objects_.size(); }
    void Clear();

  private:
    friend class NrbfReader;
    std::map<int32_t, NrbfObject> objects_;
    std::vector<NrbfClassLayout> layouts_;
    std::map<int32_t, std::string> libraries_;
};

}  // namespace orvo
