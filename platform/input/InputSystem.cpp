/*
 * Holds the one shared set of input actions and clears it at frame end and on reset. Get creates
 * the system and registers it with the engine on first use.
 */
#include "platform/input/InputSystem.h"

#include "platform/core/Engine.h"

namespace orvo {

// The order must match the fixed indices used by Move() to Click(), or an accessor would return a
// different action.
InputSystem::InputSystem()
    : actions_{InputAction(std::string(kMove)),     InputAction(std::string(kAim)),
               InputAction(std::string(kAttack)),   InputAction(std::string(kPause)),
               InputAction(std::string(kMenuBack)), InputAction(std::string(kNavigate)),
               InputAction(std::string(kSubmit)),   InputAction(std::string(kClick))} {}

InputSystem& InputSystem::Get() {
    static InputSystem* system = [] {
        static InputSystem s;
        Engine::Get().AddSystem(s);
        return &s;
    }();
    return *system;
}

InputAction* InputSystem::FindAction(std::string_view name) {
    for (InputAction& a : actions_) {
        if (a.name() == name) return &a;
    }
    return nullptr;
}

// Leaves the pointer, wheel and scheme untouched; OnEngineReset resets those itself.
void InputSystem::ClearAll() {
    for (InputAction& a : actions_) a.Clear();
    toolKeys_.fill(false);
}

void InputSystem::OnEngineReset() {
    ClearAll();
    scheme_ = kKeyboardMouseScheme;
    pointer_ = {};
    scroll_ = {};
}

void InputSystem::EndFrame() {
    for (InputAction& a : actions_) a.EndFrame();
    scroll_ = {};
    toolKeys_.fill(false);
}

}  // namespace orvo
