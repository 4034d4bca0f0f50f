/*
 * Parses a binary object stream into a graph in a single forward pass, checking sizes and ids as
 * it goes. The header comes first, then records until the message end, and class objects pull in
 * their member values, which may be whole objects nested inline. Each object is entered in the
 * graph before its contents are read, and its class description is remembered under its id for
 * later records to reuse. References may point forward, so they are checked only once the whole
 * stream is in. The first failure stops the pass, and its message carries the offset of the record
 * being read.
 */
#include "platform/serialization/NrbfReader.h"

#include <algorithm>

namespace orvo {

namespace {

// Stream and RecordValue both test this before calling Object, which treats every type it does not
// name as a class record.
bool IsObjectRecord(NrbfRecordType type) {
    switch (type) {
        case NrbfRecordType::ClassWithId:
        case NrbfRecordType::SystemClassWithMembersAndTypes:
        case NrbfRecordType::ClassWithMembersAndTypes:
        case NrbfRecordType::BinaryObjectString:
        case NrbfRecordType::ArraySinglePrimitive:
            return true;
        default:
            return false;
    }
}

// A primitive that may stand as a member value: every defined code but Null and String.
bool IsValuePrimitive(NrbfPrimitiveType type) {
    // Char and Decimal take a varying number of bytes, so they are named here rather than found
    // through a fixed size.
    return NrbfFixedSize(type) > 0 || type == NrbfPrimitiveType::Char ||
           type == NrbfPrimitiveType::Decimal;
}

std::string RecordName(uint8_t code) {
    return "record type " + std::to_string(code);
}

}  // namespace

bool NrbfReader::Read(std::span<const uint8_t> bytes, NrbfGraph& graph, std::string& error) {
    // The graph is emptied first and filled in place, so after a false result it may hold part of
    // a stream and should not be used.
    graph.Clear();
    NrbfReader reader(bytes, graph);
    bool ok = reader.Stream();
    error = ok ? std::string() : reader.error_;
    return ok;
}

// Keeps only the first message, so a caller further up cannot replace the original cause. It
// returns false so that a check can fail and return in one statement. The offset is that of the
// current record's start, not of the exact byte that was wrong.
bool NrbfReader::Fail(const std::string& what) {
    if (error_.empty()) error_ = "at byte " + std::to_string(recordStart_) + ": " + what;
    return false;
}

bool NrbfReader::Byte(uint8_t& value, const char* what) {
    if (remaining() < 1) return Fail(std::string("the stream ends inside ") + what);
    value = bytes_[pos_++];
    return true;
}

bool NrbfReader::Int32(int32_t& value, const char* what) {
    // The length is tested before the pointer is formed, and `pos_` moves only when all four bytes
    // are there.
    if (remaining() < 4) return Fail(std::string("the stream ends inside ") + what);
    const uint8_t* p = bytes_.data() + pos_;
    uint32_t u = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    value = static_cast<int32_t>(u);
    pos_ += 4;
    return true;
}

bool NrbfReader::String(std::string& text, const char* what) {
    // Seven bits per byte, low bits first, at most five bytes for a length below 2^31.
    uint32_t length = 0;
    // The bytes AC 02 give 0x2C + (2 << 7) = 44 + 256 = 300.
    for (int i = 0;; ++i) {
        uint8_t b = 0;
        if (!Byte(b, what)) return false;
        // The fifth byte starts at bit 28, so only its low three bits fit below 2^31. A value
        // above 7 also covers a set continuation bit, which means the loop can never reach a sixth
        // byte.
        if (i == 4 && b > 0x07) return Fail(std::string("the length of ") + what + " is malformed");
        length |= uint32_t(b & 0x7F) << (7 * i);
        if (!(b & 0x80)) break;
    }
    // Both limits are tested before the text is assigned, so a bad length causes no large
    // allocation.
    if (length > kMaxStringBytes) {
        return Fail(std::string("the length of ") + what + " (" + std::to_string(length) +
                    " bytes) is above the limit of " + std::to_string(kMaxStringBytes));
    }
    if (length > remaining()) {
        return Fail(std::string("the length of ") + what + " (" + std::to_string(length) +
                    " bytes) goes beyond the end of the stream");
    }
    text.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    return true;
}

// The message end is the only way out of the loop that can lead to success; running out of bytes
// before it is an error.
bool NrbfReader::Stream() {
    if (!Header()) return false;
    for (;;) {
        recordStart_ = pos_;
        uint8_t code = 0;
        if (!Byte(code, "a record type")) return false;
        auto type = static_cast<NrbfRecordType>(code);
        if (type == NrbfRecordType::MessageEnd) break;
        if (type == NrbfRecordType::BinaryLibrary) {
            // Library records may stand between objects, and a class record that names a library
            // needs it to have come earlier.
            if (!Library()) return false;
            continue;
        }
        if (!IsObjectRecord(type)) return Fail(RecordName(code) + " is not expected here");
        int32_t id = 0;
        // The id is not needed at this level: the object is already in the graph, and others reach
        // it by reference.
        if (!Object(type, 0, id)) return false;
    }
    // The stream has to fill the given bytes exactly, so data after the message end is refused
    // rather than ignored.
    if (remaining() > 0) {
        recordStart_ = pos_;
        return Fail(std::to_string(remaining()) + " bytes follow the message end");
    }
    return CheckReferences();
}

bool NrbfReader::Header() {
    uint8_t code = 0;
    if (!Byte(code, "the header")) return false;
    if (code != static_cast<uint8_t>(NrbfRecordType::SerializedStreamHeader)) {
        return Fail("the stream does not start with a header (" + RecordName(code) + ")");
    }
    int32_t rootId = 0, headerId = 0, major = 0, minor = 0;
    // The four fields are read in stream order, which the left-to-right evaluation of ||
    // guarantees. The header id is read only to step over it.
    if (!Int32(rootId, "the header") || !Int32(headerId, "the header") ||
        !Int32(major, "the header") || !Int32(minor, "the header")) {
        return false;
    }
    if (major != 1 || minor != 0) {
        return Fail("format version " + std::to_string(major) + "." + std::to_string(minor) +
                    " is not 1.0");
    }
    // NewObject refuses the id 0 as well, so such a root could never be found.
    if (rootId == 0) return Fail("the header names no root object");
    graph_.rootId = rootId;
    return true;
}

bool NrbfReader::Library() {
    int32_t id = 0;
    std::string name;
    if (!Int32(id, "a library record") || !String(name, "a library name")) return false;
    // emplace leaves an existing entry alone and reports it, so a repeated id fails instead of
    // renaming a library that classes already use.
    if (!graph_.libraries_.emplace(id, std::move(name)).second) {
        return Fail("library id " + std::to_string(id) + " is used twice");
    }
    return true;
}

// One budget for the whole stream, charged for the members a class declares and again for the
// values of each object. A class of 3 members with two objects costs 3 + 3 + 3 = 9. This bounds
// memory when many short records reuse one large class.
bool NrbfReader::TakeMemberSlots(size_t count, const std::string& what) {
    // The subtraction cannot wrap, because `memberSlots_` grows only after this test and so stays
    // at or below the limit; adding `count` first could overflow.
    if (count > kMaxMemberSlots - memberSlots_) {
        return Fail(what + " takes the stream past " + std::to_string(kMaxMemberSlots) +
                    " members and member values in all");
    }
    memberSlots_ += count;
    return true;
}

bool NrbfReader::NewObject(int32_t id, NrbfObject*& object) {
    if (id == 0) return Fail("an object has the id 0");
    if (graph_.objects_.size() >= kMaxObjects) {
        return Fail("the stream holds more than " + std::to_string(kMaxObjects) + " objects");
    }
    // Map nodes do not move, so the pointer handed back stays valid while nested objects are added
    // to the same map.
    auto [it, inserted] = graph_.objects_.try_emplace(id);
    if (!inserted) return Fail("object id " + std::to_string(id) + " is used twice");
    object = &it->second;
    object->id = id;
    return true;
}

// Reads the rest of a record whose type byte has already been taken and returns the object's id.
// Inline objects come back here through Values and RecordValue with `depth` one higher, so the
// limit bounds the call stack. References by id do not recurse and do not count towards it.
bool NrbfReader::Object(NrbfRecordType type, int depth, int32_t& id) {
    if (depth > kMaxNesting) return Fail("objects are nested too deeply");
    NrbfObject* object = nullptr;
    switch (type) {
        case NrbfRecordType::BinaryObjectString: {
            if (!Int32(id, "a string record") || !NewObject(id, object)) return false;
            object->kind = NrbfObject::Kind::String;
            return String(object->text, "a string");
        }
        case NrbfRecordType::ArraySinglePrimitive: {
            if (!Int32(id, "an array record") || !NewObject(id, object)) return false;
            return PrimitiveArray(*object);
        }
        default:
            if (!ClassRecord(type, object)) return false;
            // The object is in the graph before its values are read, so a member may refer back to
            // the object that contains it.
            id = object->id;
            return Values(*object, depth);
    }
}

// The record's head: the object id and, for the two records that describe a class, the class
// name and members (and the library); a class-with-id record reuses an earlier description.
bool NrbfReader::ClassRecord(NrbfRecordType type, NrbfObject*& object) {
    int32_t id = 0;
    if (!Int32(id, "a class record")) return false;
    if (type == NrbfRecordType::ClassWithId) {
        int32_t metadataId = 0;
        if (!Int32(metadataId, "a class record")) return false;
        // Any earlier object of the class will do, not only the one that carried the description.
        // The lookup comes before this object's id is entered, so a record cannot name itself.
        auto found = layoutOfObject_.find(metadataId);
        if (found == layoutOfObject_.end()) {
            return Fail("object " + std::to_string(id) + " reuses the class of object " +
                        std::to_string(metadataId) + ", which no earlier record described");
        }
        if (!NewObject(id, object)) return false;
        object->layout = found->second;
        // A later record may name this object for the same description.
        layoutOfObject_[id] = found->second;
        return true;
    }
    NrbfClassLayout layout;
    layout.systemClass = type == NrbfRecordType::SystemClassWithMembersAndTypes;
    if (!String(layout.name, "a class name") || !Members(layout)) return false;
    if (!layout.systemClass) {
        if (!Int32(layout.libraryId, "a class record")) return false;
        // The class's own library must already be known here, unlike the libraries its members
        // name, which CheckReferences looks up at the end.
        if (!graph_.libraries_.count(layout.libraryId)) {
            return Fail("class " + layout.name + " names library " +
                        std::to_string(layout.libraryId) + ", which no earlier record described");
        }
    }
    if (!NewObject(id, object)) return false;
    object->layout = graph_.layouts_.size();
    // Recorded before the values are read, so an object nested inside this one can already reuse
    // its class, as a node that holds another node inline does.
    layoutOfObject_[id] = object->layout;
    graph_.layouts_.push_back(std::move(layout));
    return true;
}

// The description is stored in columns: all names, then all type bytes, then the extra details of
// those types that have them. The three loops must stay separate and in this order. With 10 bytes
// left, a count of 6 is refused at once, since six members need at least 12.
bool NrbfReader::Members(NrbfClassLayout& layout) {
    int32_t count = 0;
    if (!Int32(count, "a member count")) return false;
    // Each member takes at least a name length and a type byte.
    if (count < 0 || count > kMaxMembers || static_cast<size_t>(count) * 2 > remaining()) {
        return Fail("class " + layout.name + " declares " + std::to_string(count) + " members");
    }
    // Charged before the resize, so the budget limits the allocation too.
    if (!TakeMemberSlots(static_cast<size_t>(count), "class " + layout.name)) return false;
    layout.members.resize(static_cast<size_t>(count));
    for (NrbfMemberType& m : layout.members) {
        if (!String(m.name, "a member name")) return false;
    }
    for (NrbfMemberType& m : layout.members) {
        uint8_t code = 0;
        if (!Byte(code, "a member type")) return false;
        // Tested before the cast, so the switch below and later readers of the layout see no code
        // above the highest one accepted.
        if (code > static_cast<uint8_t>(NrbfBinaryType::PrimitiveArray)) {
            return Fail("member " + m.name + " has the unknown binary type " +
                        std::to_string(code));
        }
        m.binaryType = static_cast<NrbfBinaryType>(code);
    }
    for (NrbfMemberType& m : layout.members) {
        switch (m.binaryType) {
            case NrbfBinaryType::Primitive:
            case NrbfBinaryType::PrimitiveArray: {
                uint8_t code = 0;
                if (!Byte(code, "a member's primitive type")) return false;
                m.primitiveType = static_cast<NrbfPrimitiveType>(code);
                if (!IsValuePrimitive(m.primitiveType)) {
                    return Fail("member " + m.name + " has the unknown primitive type " +
                                std::to_string(code));
                }
                break;
            }
            case NrbfBinaryType::SystemClass:
                if (!String(m.className, "a member's class name")) return false;
                break;
            case NrbfBinaryType::Class:
                // The library may still follow in the stream, so its id is only stored here and is
                // checked once everything has been read.
                if (!String(m.className, "a member's class name") ||
                    !Int32(m.libraryId, "a member's library id")) {
                    return false;
                }
                break;
            // The other binary types have no further bytes in the description.
            default:
                break;
        }
    }
    return true;
}

bool NrbfReader::Values(NrbfObject& object, int depth) {
    const size_t count = graph_.layouts_[object.layout].members.size();
    if (!TakeMemberSlots(count, "object " + std::to_string(object.id))) return false;
    object.values.reserve(count);
    // Runs on the number of values rather than a counter, because one null record can fill several
    // members at once.
    while (object.values.size() < count) {
        // The layout is looked up afresh: nested records may add layouts.
        const NrbfMemberType& member = graph_.layouts_[object.layout].members[object.values.size()];
        // A primitive member has no record byte in front of it: its type is known from the layout,
        // and the raw value follows directly. Other members start with a record type.
        if (member.binaryType == NrbfBinaryType::Primitive) {
            NrbfPrimitiveType type = member.primitiveType;
            NrbfValue value;
            if (!Primitive(type, value)) return false;
            object.values.push_back(value);
        } else if (!RecordValue(object, count, depth)) {
            return false;
        }
    }
    return true;
}

// A member value that is a record of its own: a reference, nulls, a primitive with its type,
// or an object written inline (possibly after the library record it needs).
bool NrbfReader::RecordValue(NrbfObject& object, size_t memberCount, int depth) {
    // Only a library record goes round again, since it gives the member no value; the other cases
    // return.
    for (;;) {
        recordStart_ = pos_;
        uint8_t code = 0;
        if (!Byte(code, "a member value")) return false;
        auto type = static_cast<NrbfRecordType>(code);
        NrbfValue value;
        switch (type) {
            case NrbfRecordType::BinaryLibrary:
                if (!Library()) return false;
                continue;
            case NrbfRecordType::MemberReference:
                value.kind = NrbfValue::Kind::Reference;
                if (!Int32(value.reference, "a member reference")) return false;
                object.values.push_back(value);
                return true;
            case NrbfRecordType::ObjectNull:
                // A fresh NrbfValue is already null, so nothing has to be set.
                object.values.push_back(value);
                return true;
            case NrbfRecordType::ObjectNullMultiple256:
            case NrbfRecordType::ObjectNullMultiple: {
                int32_t nulls = 0;
                if (type == NrbfRecordType::ObjectNullMultiple256) {
                    uint8_t small = 0;
                    if (!Byte(small, "a null count")) return false;
                    nulls = small;
                } else if (!Int32(nulls, "a null count")) {
                    return false;
                }
                // With 5 members and 2 values read, 3 are left: a count from 1 to 3 is accepted,
                // while 0 or 4 fails. This keeps the values from outgrowing the layout's members,
                // whose index they share.
                size_t left = memberCount - object.values.size();
                if (nulls < 1 || static_cast<size_t>(nulls) > left) {
                    return Fail(std::to_string(nulls) + " nulls stand for " + std::to_string(left) +
                                " remaining members");
                }
                // The added values are default-constructed, which makes them null.
                object.values.resize(object.values.size() + static_cast<size_t>(nulls));
                return true;
            }
            case NrbfRecordType::MemberPrimitiveTyped: {
                uint8_t primitive = 0;
                // The type comes from the stream here, not from the layout, so it has to be
                // checked before Primitive relies on it.
                if (!Byte(primitive, "a typed primitive")) return false;
                auto primitiveType = static_cast<NrbfPrimitiveType>(primitive);
                if (!IsValuePrimitive(primitiveType)) {
                    return Fail("unknown primitive type " + std::to_string(primitive));
                }
                if (!Primitive(primitiveType, value)) return false;
                object.values.push_back(value);
                return true;
            }
            default:
                if (!IsObjectRecord(type)) return Fail(RecordName(code) + " is not a member value");
                // An inline object is stored like any other reference: the object goes into the
                // graph under its own id and the member keeps that id. Callers need not know which
                // form the stream used.
                value.kind = NrbfValue::Kind::Reference;
                if (!Object(type, depth + 1, value.reference)) return false;
                object.values.push_back(value);
                return true;
        }
    }
}

bool NrbfReader::Primitive(NrbfPrimitiveType type, NrbfValue& value) {
    value.kind = NrbfValue::Kind::Primitive;
    value.type = type;
    if (size_t size = NrbfFixedSize(type)) {
        if (remaining() < size) return Fail("the stream ends inside a primitive value");
        uint64_t bits = 0;
        // The lowest byte comes first whatever the host's order: 2C 01 00 00 gives 0x2C + 0x100 =
        // 300. Signed and floating types keep their raw bits, which the accessors of NrbfValue
        // reinterpret.
        for (size_t i = 0; i < size; ++i) bits |= uint64_t(bytes_[pos_ + i]) << (8 * i);
        pos_ += size;
        // Only 0 and 1 are accepted as booleans; another byte value fails the whole read.
        if (type == NrbfPrimitiveType::Boolean && bits > 1) {
            return Fail("a boolean holds " + std::to_string(bits));
        }
        value.bits = bits;
        return true;
    }
    if (type == NrbfPrimitiveType::Char) {
        // One UTF-8 sequence: its first byte gives its length.
        uint8_t lead = 0;
        if (!Byte(lead, "a character")) return false;
        // A lead byte of E2 means two more bytes. The range 80 to BF holds continuation bytes,
        // which cannot start a character, so it gets the marker 4 and fails on the next line.
        size_t more = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 4;
        if (more > 3) return Fail("a character is not valid UTF-8");
        if (remaining() < more) return Fail("the stream ends inside a character");
        value.bits = lead;
        pos_ += more;
        return true;
    }
    // Decimal: its text form.
    std::string text;
    return String(text, "a decimal");
}

bool NrbfReader::PrimitiveArray(NrbfObject& object) {
    int32_t length = 0;
    uint8_t code = 0;
    if (!Int32(length, "an array record") || !Byte(code, "an array record")) return false;
    object.kind = NrbfObject::Kind::PrimitiveArray;
    object.elementType = static_cast<NrbfPrimitiveType>(code);
    size_t size = NrbfFixedSize(object.elementType);
    // Must come before the next test, which divides by the size; it also turns away types of
    // varying length.
    if (size == 0)
        return Fail("arrays of primitive type " + std::to_string(code) + " are not read");
    // Dividing the bytes left avoids the overflow that multiplying an unchecked length could
    // cause. With 10 bytes left, at most 10 / 4 = 2 Int32 elements fit. A negative length is
    // caught before the cast would make it huge.
    if (length < 0 || static_cast<size_t>(length) > remaining() / size) {
        return Fail("an array of " + std::to_string(length) + " elements does not fit in the " +
                    std::to_string(remaining()) + " bytes left");
    }
    size_t bytes = static_cast<size_t>(length) * size;
    // The elements are copied as raw bytes, so the graph does not depend on the input buffer
    // afterwards; Int32At decodes them on access.
    object.elements.assign(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_),
                           bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + bytes));
    pos_ += bytes;
    return true;
}

// Runs after the last record, when forward references can be resolved. Once it passes, each
// reference held by an object in the graph leads to an object that exists, though not necessarily
// one of the kind a caller expects.
bool NrbfReader::CheckReferences() {
    // These failures belong to no single record, so their messages give the end of the stream as
    // the offset.
    recordStart_ = pos_;
    if (!graph_.Root()) {
        return Fail("the root object " + std::to_string(graph_.rootId) + " is not in the stream");
    }
    for (const auto& [id, object] : graph_.objects_) {
        for (const NrbfValue& v : object.values) {
            if (v.kind == NrbfValue::Kind::Reference && !graph_.Find(v.reference)) {
                return Fail("object " + std::to_string(id) + " refers to object " +
                            std::to_string(v.reference) + ", which is not in the stream");
            }
        }
    }
    for (const NrbfClassLayout& layout : graph_.layouts_) {
        for (const NrbfMemberType& m : layout.members) {
            // Only members of the Class type carry a library id; for the others the field was
            // never read from the stream.
            if (m.binaryType == NrbfBinaryType::Class && !graph_.libraries_.count(m.libraryId)) {
                return Fail("member " + m.name + " of class " + layout.name + " names library " +
                            std::to_string(m.libraryId) + ", which is not in the stream");
            }
        }
    }
    return true;
}

}  // namespace orvo
