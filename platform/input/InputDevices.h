#pragma once

namespace orvo {

// The physical controls the game listens to, independent of the window library. The desktop
// backend translates its events into these; tests script them directly.
// F1 to F6 are the tool keys: they feed no action, only developer helpers (the sandbox's grants,
// the debug overlay).
enum class Key {
    W,
    A,
    S,
    D,
    Up,
    Down,
    Left,
    Right,
    Escape,
    Enter,
    Space,
    Backspace,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    Other,
    Count
};

enum class MouseButton { Left, Right, Middle, Count };

// Named by position, so that face buttons mean the same on every pad (South is A on an Xbox pad).
enum class GamepadButton {
    South,
    East,
    West,
    North,
    Start,
    Back,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

// Sticks run from -1 to 1 with y positive when pushed up; triggers from 0 to 1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

}  // namespace orvo
