#pragma once

#include <array>

#include "platform/input/InputBindings.h"
#include "platform/input/InputDevices.h"
#include "platform/math/Vector2.h"

namespace orvo {

class InputSystem;

// Turns the state of keyboard, mouse and game controllers into the named input actions and the
// current control scheme. The backend reports device changes as they arrive; Apply, once per
// frame before the frame runs, writes the actions. A press and release between two frames still
// performs its action once.
//
// Bindings come from the InputBindings table (defaults below); the sticks and the click are fixed.
//            Move      WASD / arrows, left stick          Aim     right stick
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
    struct ButtonState {
        bool down = false;
        bool pressedSinceApply = false;
    };
    static void Press(ButtonState& b) {
        if (!b.down) b.pressedSinceApply = true;
        b.down = true;
    }
    struct Bound {
        bool held = false;
        bool pressed = false;
    };
    const ButtonState* StateOf(const Control& c) const;
    Bound Read(BoundAction a, BindingDevice only, bool bothDevices) const;
    Vector2 BoundDirection(BoundAction up, BindingDevice d) const;
    bool FeedCapture();
    Vector2 Stick(GamepadAxis x, GamepadAxis y) const;
    float Axis(GamepadAxis a) const { return axes_[static_cast<int>(a)]; }
    void ClearPressEdges();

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
