#pragma once

#include <array>

#include "platform/input/InputDevices.h"
#include "platform/math/Vector2.h"

namespace orvo {

class InputSystem;

// Turns the state of keyboard, mouse and game controllers into the named input actions and the
// current control scheme. The backend reports device changes as they arrive; Apply, once per
// frame before the frame runs, writes the actions.
//
// Every press reaches the game, however short: a control pressed and released between two
// frames reads as held for one frame and released in the next, so that whatever waits for a
// release (a click on a button) or reads the held state (attacking, a menu move) sees it just
// as it sees a longer press. Presses that come faster than frames wait their turn, one press
// or release per frame, up to kMaxQueuedPresses.
//
// Bindings:  Move      WASD / arrows, left stick          Aim     right stick
//            Attack    left mouse button, right trigger or right shoulder (held)
//            Pause     Escape, Start (performed)          MenuBack  Escape, Backspace, B (held)
//            Navigate  arrows / WASD, d-pad, left stick   Submit    Enter, Space, A
//            Click     left mouse button
// The scheme becomes "Gamepad" after a controller button, a trigger or a stick beyond its dead
// zone, and keyboard-and-mouse after a key, a mouse button, the wheel or a deliberate mouse move.
class InputRouter {
  public:
    // Sticks: a radial dead zone; magnitudes from kStickDeadZoneMin to kStickDeadZoneMax are
    // stretched to 0..1, the direction is kept.
    static constexpr float kStickDeadZoneMin = 0.125f;
    static constexpr float kStickDeadZoneMax = 0.925f;
    // A trigger pulled this far counts as pressed.
    static constexpr float kTriggerPressPoint = 0.5f;
    // Pointer travel within one frame, in pixels, below which mouse jitter does not switch away
    // from the gamepad.
    static constexpr float kMouseSwitchDistance = 4.0f;
    // Presses of one control kept for the coming frames; more within one frame are dropped.
    static constexpr int kMaxQueuedPresses = 8;

    static Vector2 ApplyStickDeadZone(Vector2 raw);

    void KeyDown(Key key);
    void KeyUp(Key key);
    void MouseButtonDown(MouseButton button);
    void MouseButtonUp(MouseButton button);
    // Pointer position in screen pixels with the origin at the bottom-left corner.
    void MouseMoved(Vector2 position);
    void MouseWheel(Vector2 delta);
    void GamepadButtonDown(GamepadButton button);
    void GamepadButtonUp(GamepadButton button);
    void GamepadAxisMoved(GamepadAxis axis, float value);
    void GamepadConnected();
    // Releases the pad's controls; with no pad left, the scheme returns to keyboard and mouse.
    void GamepadDisconnected();
    // Everything up (the window lost focus).
    void ReleaseAll();

    int connectedGamepads() const { return gamepads_; }

    // Writes every action, the pointer, the wheel and the scheme for the coming frame.
    void Apply(InputSystem& input);

  private:
    enum class Scheme { Unchanged, KeyboardMouse, Gamepad };
    // One control: what the device says now, and what the frames are shown of it.
    struct ButtonState {
        bool down = false;        // as the device reports it
        int queuedPresses = 0;    // presses not shown to a frame yet
        bool held = false;        // as the coming frame reads it
        bool pressedNow = false;  // the coming frame shows a new press
    };
    static void Press(ButtonState& b);
    static void Release(ButtonState& b) { b.down = false; }
    // Drops the device state and the queued presses; the next frame reads a release.
    static void Drop(ButtonState& b);
    // Advances what the frames see by one step: a queued press, a release before it, or the
    // device state.
    static void Step(ButtonState& b);
    void StepAll();
    bool KeyHeld(Key k) const { return keys_[static_cast<int>(k)].held; }
    Vector2 KeyboardDirection() const;
    Vector2 DpadDirection() const;
    Vector2 Stick(GamepadAxis x, GamepadAxis y) const;
    float Axis(GamepadAxis a) const { return axes_[static_cast<int>(a)]; }

    std::array<ButtonState, static_cast<int>(Key::Count)> keys_{};
    std::array<ButtonState, static_cast<int>(MouseButton::Count)> mouse_{};
    std::array<ButtonState, static_cast<int>(GamepadButton::Count)> pad_{};
    std::array<float, static_cast<int>(GamepadAxis::Count)> axes_{};
    ButtonState rightTrigger_{};
    Vector2 pointer_{};
    Vector2 scroll_{};
    float mouseTravel_ = 0.0f;
    bool pointerKnown_ = false;
    int gamepads_ = 0;
    Scheme lastActivity_ = Scheme::Unchanged;
};

}  // namespace orvo
