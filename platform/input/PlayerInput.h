#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/input/InputSystem.h"

namespace orvo {

// The player-input component: the game's view on the input actions and the control scheme.
class PlayerInput : public Component {
  public:
    InputAction* FindAction(std::string_view name) const {
        return InputSystem::Get().FindAction(name);
    }
    const std::string& currentControlScheme() const {
        return InputSystem::Get().currentControlScheme();
    }
};

}  // namespace orvo
