#include "platform/ui/UIEvent.h"

#include "platform/core/Assert.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"

namespace orvo {

void UIEvent::AddBinding(Component& target, std::string operation, OperationArg fixedArg) {
    // Authored bindings are checked when their content loads; a binding made here with a name
    // the target lacks would only be logged at the first click.
    ORVO_ASSERT(target.HasOperation(operation), "binding to an operation the target does not have");
    bindings_.push_back({Ref<Component>(target), std::move(operation), std::move(fixedArg)});
}

void UIEvent::AddListener(std::function<void(const OperationArg&)> listener) {
    listeners_.push_back(std::move(listener));
}

void UIEvent::Invoke(const OperationArg& value) const {
    for (const Binding& b : bindings_) {
        Component* target = b.target.get();
        if (!target) continue;
        // A monostate means no fixed argument was given, so the binding receives the event's own
        // value; listeners get that value whatever the bindings hold.
        const OperationArg& arg =
            std::holds_alternative<std::monostate>(b.fixedArg) ? value : b.fixedArg;
        Engine::Get().SafeCall(*target, "UI event",
                               [&] { target->CallOperation(b.operation, arg); });
    }
    for (const auto& l : listeners_) l(value);
}

}  // namespace orvo
