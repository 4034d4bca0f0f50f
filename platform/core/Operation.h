#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <variant>

namespace orvo {

// The argument a user-interface binding or a delayed call hands to a component's named
// operation: nothing, or one authored integer, float, boolean or text.
using OperationArg = std::variant<std::monostate, int, float, bool, std::string>;

// Which method an operation runs, so that C++ callers can name it by member pointer (checked by
// the compiler) instead of by its text. Two keys are equal when they hold the same member pointer
// of the same type.
class MethodKey {
  public:
    MethodKey() = default;
    template <class Method>
    static MethodKey Of(Method method) {
        static_assert(std::is_member_function_pointer_v<Method>);
        static_assert(sizeof(Method) <= kBytes);
        MethodKey key;
        key.type_ = &kTypeTag<Method>;
        std::memcpy(key.bytes_.data(), &method, sizeof(Method));
        return key;
    }
    bool operator==(const MethodKey&) const = default;

  private:
    static constexpr size_t kBytes = 2 * sizeof(void*) + sizeof(std::ptrdiff_t);
    template <class Method>
    static constexpr char kTypeTag = 0;
    const void* type_ = nullptr;
    std::array<unsigned char, kBytes> bytes_{};
};

// A component's public operation, callable by name (delayed calls, button bindings) or by the
// method it runs (typed calls from C++).
struct Operation {
    std::string name;
    std::function<void(const OperationArg&)> call;
    MethodKey method;
};

}  // namespace orvo
