#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Operation.h"
#include "platform/core/Ref.h"

namespace orvo {

class Component;

// What a widget does when used: authored bindings to named operations of components (with an
// optional fixed argument) and code listeners. Bindings whose component is gone are skipped.
class UIEvent {
  public:
    void AddBinding(Component& target, std::string operation, OperationArg fixedArg = {});
    // The same from C++, naming the operation by the method it runs (checked by the compiler).
    template <class Target, class Self, class... Args>
    void AddBinding(Target& target, void (Self::*method)(Args...), OperationArg fixedArg = {}) {
        AddBinding(target, std::string(target.OperationName(method)), std::move(fixedArg));
    }
    void AddListener(std::function<void(const OperationArg&)> listener);
    // Runs every binding and listener; `value` reaches those without a fixed argument.
    void Invoke(const OperationArg& value = {}) const;
    size_t size() const { return bindings_.size() + listeners_.size(); }

  private:
    struct Binding {
        Ref<Component> target;
        std::string operation;
        OperationArg fixedArg;
    };
    std::vector<Binding> bindings_;
    std::vector<std::function<void(const OperationArg&)>> listeners_;
};

}  // namespace orvo
