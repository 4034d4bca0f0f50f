#pragma once

#include <array>
#include <string_view>

namespace orvo {

// The default text form of a 32-bit float as the game's log shows it: the shortest digits that
// read back to the same float, laid out in general format. Plain notation is used while the
// decimal exponent stays within [-4, max(7, digits) - 1]; outside it a mantissa and a signed
// exponent of at least two digits: 5.2, 12, 0.0001, 1E-05, 12345678, 1E+08, 1.5E+10, -0.5.
// Zero is 0 (-0 when negative), and the special values are NaN, Infinity and -Infinity.
// Writes into a caller's buffer, never the heap.
class FloatText {
  public:
    static constexpr size_t kMaxLength = 24;
    using Buffer = std::array<char, kMaxLength>;

    static std::string_view Format(float value, Buffer& out);
    // Writes `prefix` followed by the value to the debug log ("Damage Taken: 5.2").
    static void Log(std::string_view prefix, float value);
};

}  // namespace orvo
