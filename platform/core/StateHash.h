#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace orvo {

struct Quaternion;
struct Vector3;

// A running 64-bit FNV-1a hash of values fed in a fixed order: two states hash alike exactly when
// the same values went in. Floats are hashed by their bits, so -0 and 0 differ and every NaN
// pattern is kept; a replay that drifts by one bit shows.
class StateHash {
  public:
    StateHash& Bytes(const void* data, size_t size);
    StateHash& Int(int64_t v) { return Raw(v); }
    StateHash& Bool(bool v) { return Raw(static_cast<uint8_t>(v ? 1 : 0)); }
    StateHash& Float(float v) { return Raw(v); }
    StateHash& Double(double v) { return Raw(v); }
    StateHash& Text(std::string_view s);
    StateHash& Vector(const Vector3& v);
    StateHash& Rotation(const Quaternion& q);

    // Every live object of the scene in creation order: name, tag, layer, active flags and world
    // placement.
    StateHash& Scene();
    // Objects with this tag are not part of the state (a replay's own overlay on the screen).
    static constexpr std::string_view kUnhashedTag = "Unhashed";

    uint64_t value() const { return value_; }
    // Sixteen lower-case hexadecimal digits.
    std::string hex() const;
    static std::string Hex(uint64_t value);

  private:
    template <class T>
    StateHash& Raw(const T& v) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &v, sizeof(T));
        return Bytes(bytes, sizeof(T));
    }

    uint64_t value_ = 14695981039346656037ull;
};

}  // namespace orvo
