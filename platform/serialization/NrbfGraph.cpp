/*
 * Answers lookups on a decoded stream: objects and libraries by id, members by name through a
 * shared layout. Results point into the graph's own containers, so they must not be used after
 * Clear.
 */
#include "platform/serialization/NrbfGraph.h"
#include "platform/serialization/BitCast.h"

namespace orvo {

float NrbfValue::AsSingle() const {
    return BitCast<float>(static_cast<uint32_t>(bits));
}

size_t NrbfObject::length() const {
    size_t size = NrbfFixedSize(elementType);
    return size ? elements.size() / size : 0;
}

// The caller keeps index below length() for four-byte elements, as nothing is checked here. Bytes
// 1, 2, 0, 0 give 1 + 2 * 256 = 513 on any host.
int32_t NrbfObject::Int32At(size_t index) const {
    const uint8_t* p = elements.data() + index * 4;
    uint32_t u = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    return static_cast<int32_t>(u);
}

const NrbfObject* NrbfGraph::Find(int32_t id) const {
    auto it = objects_.find(id);
    return it == objects_.end() ? nullptr : &it->second;
}

std::string_view NrbfGraph::LibraryName(int32_t libraryId) const {
    auto it = libraries_.find(libraryId);
    return it == libraries_.end() ? std::string_view{} : std::string_view(it->second);
}

const NrbfValue* NrbfGraph::Member(const NrbfObject& object, std::string_view name,
                                   const NrbfMemberType** type) const {
    if (object.kind != NrbfObject::Kind::Class) return nullptr;
    const NrbfClassLayout& layout = layouts_[object.layout];
    for (size_t i = 0; i < layout.members.size(); ++i) {
        if (layout.members[i].name != name) continue;
        if (type) *type = &layout.members[i];
        // Values are stored in the layout's member order, so each object needs as many values as
        // its layout has members.
        return &object.values[i];
    }
    return nullptr;
}

void NrbfGraph::Clear() {
    rootId = 0;
    objects_.clear();
    layouts_.clear();
    libraries_.clear();
}

}  // namespace orvo
