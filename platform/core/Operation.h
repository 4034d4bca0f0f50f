#pragma once

#include <functional>
#include <string>
#include <variant>

namespace orvo {

// The argument a user-interface binding or a delayed call hands to a component's named
// operation: nothing, or one authored integer, float, boolean or text.
using OperationArg = std::variant<std::monostate, int, float, bool, std::string>;

// A component's public operation, callable by name (delayed calls, button bindings).
struct Operation {
    std::string name;
    std::function<void(const OperationArg&)> call;
};

}  // namespace orvo
