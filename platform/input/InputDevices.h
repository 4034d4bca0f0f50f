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
    // The rest of the letters, the digits and a few keys beside them: controls a player may
    // bind actions to.
    B,
    C,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    T,
    U,
    V,
    X,
    Y,
    Z,
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Tab,
    LeftShift,
    LeftControl,
    LeftAlt,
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
