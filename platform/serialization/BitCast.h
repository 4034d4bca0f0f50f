#pragma once

#include <cstring>
#include <type_traits>

namespace orvo {

// std::bit_cast for the standard libraries that lack it.
template <class To, class From>
To BitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<From> &&
                  std::is_trivially_copyable_v<To>);
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

}  // namespace orvo
