#pragma once

#include <string>

#include "platform/input/InputBindings.h"

namespace orvo {

// The player's bindings in the preference store: one text key per action and device,
// "Bind.<Action>.Keyboard" and "Bind.<Action>.Gamepad", each the comma-separated names of its
// controls ("Key.W,Key.Up"). A key that is missing means the default; a value naming no control
// is logged and that binding keeps its default.
class ControlBindings {
  public:
    static std::string KeyOf(BoundAction a, BindingDevice d);
    // Reads every stored binding into the input's table (the rest at their defaults).
    static void Load();
    // Writes the table's bindings.
    static void Save();
};

}  // namespace orvo
