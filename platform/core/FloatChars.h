#pragma once

#include <charconv>
#include <cstdint>
#include <type_traits>

namespace orvo {

// Shortest round-trip text of a 32-bit float and its reading back, with the results of
// std::to_chars and std::from_chars. Written out here because not every standard library the game
// builds with (emscripten's libc++) has the floating-point overloads.
class FloatChars {
  public:
    // As std::to_chars(first, last, value): fixed or scientific, whichever is shorter.
    static std::to_chars_result ToChars(char* first, char* last, float value);
    // As std::to_chars(first, last, value, std::chars_format::scientific).
    static std::to_chars_result ToCharsScientific(char* first, char* last, float value);
    // As std::from_chars(first, last, value) for the general format.
    static std::from_chars_result FromChars(const char* first, const char* last, float& value);
};

// One spelling for code written for both kinds of number: floats go to FloatChars, integers to
// the standard library.
template <class T>
std::to_chars_result ToChars(char* first, char* last, T value) {
    static_assert(!std::is_floating_point_v<T> || std::is_same_v<T, float>);
    if constexpr (std::is_same_v<T, float>) {
        return FloatChars::ToChars(first, last, value);
    } else {
        return std::to_chars(first, last, value);
    }
}

template <class T>
std::from_chars_result FromChars(const char* first, const char* last, T& value) {
    static_assert(!std::is_floating_point_v<T> || std::is_same_v<T, float>);
    if constexpr (std::is_same_v<T, float>) {
        return FloatChars::FromChars(first, last, value);
    } else {
        return std::from_chars(first, last, value);
    }
}

}  // namespace orvo
