/*
 * Feeds values into one running 64-bit number. Text, vectors, rotations and whole scenes are
 * broken down into integers, booleans, floats and raw bytes, which all end in Bytes, so the result
 * depends on the order of the calls. The feeding methods return the hash itself to allow chaining.
 */
#include "platform/core/StateHash.h"

#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace orvo {

StateHash& StateHash::Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        value_ ^= p[i];
        value_ *= 1099511628211ull;
    }
    return *this;
}

StateHash& StateHash::Text(std::string_view s) {
    // The length first, so that "ab" + "c" and "a" + "bc" differ.
    Int(static_cast<int64_t>(s.size()));
    return Bytes(s.data(), s.size());
}

StateHash& StateHash::Vector(const Vector3& v) {
    return Float(v.x).Float(v.y).Float(v.z);
}

StateHash& StateHash::Rotation(const Quaternion& q) {
    return Float(q.x).Float(q.y).Float(q.z).Float(q.w);
}

StateHash& StateHash::Scene() {
    const auto& objects = Engine::Get().objects();
    int64_t hashed = 0;
    // The count goes in ahead of the objects, so it needs a pass of its own. Objects with the
    // unhashed tag are left out of both passes and do not change the hash.
    for (const auto& o : objects) hashed += o->tag == kUnhashedTag ? 0 : 1;
    Int(hashed);
    for (const auto& o : objects) {
        if (o->tag == kUnhashedTag) continue;
        Text(o->name).Text(o->tag).Int(o->layer);
        Bool(o->activeSelf()).Bool(o->activeInHierarchy()).Bool(o->isPendingDestroy());
        const Transform& t = o->transform();
        Vector(t.position()).Rotation(t.rotation()).Vector(t.localScale());
    }
    return *this;
}

std::string StateHash::hex() const {
    return Hex(value_);
}

std::string StateHash::Hex(uint64_t value) {
    // Sixteen digits and the terminating zero.
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(value));
    return buffer;
}

}  // namespace orvo
