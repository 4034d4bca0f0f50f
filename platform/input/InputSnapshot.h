#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/input/InputSystem.h"
#include "platform/math/Vector2.h"

namespace orvo {

// Everything a frame reads from the input system: each action's value and button flags, the
// control scheme, the pointer, the wheel and the tool keys. Taken just before a frame runs and
// put back just before the same frame of a replay, it makes that frame see the same input.
struct InputSnapshot {
    enum ButtonFlag : uint8_t { kHeld = 1, kPressedThisFrame = 2, kPerformedThisFrame = 4 };
    struct Action {
        Vector2 value{};
        uint8_t flags = 0;
        bool operator==(const Action& o) const {
            return value.x == o.value.x && value.y == o.value.y && flags == o.flags;
        }
    };

    std::array<Action, InputSystem::kActionCount> actions{};
    std::string scheme{InputSystem::kKeyboardMouseScheme};
    Vector2 pointer{};
    Vector2 scroll{};
    uint8_t toolKeys = 0;
    // The real time the frame lasted and the screen it was played on: not input, but what the
    // frame needs besides its input to come out the same. Capture leaves them at these values;
    // the recorder fills them in.
    float frameSeconds = 1.0f / 60.0f;
    int screenWidth = 0;
    int screenHeight = 0;

    static InputSnapshot Capture(InputSystem& input);
    // Overwrites the input system with this state (whatever a device wrote this frame is lost).
    void ApplyTo(InputSystem& input) const;

    bool operator==(const InputSnapshot& o) const;
};

}  // namespace orvo
