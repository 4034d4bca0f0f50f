/*
 * Collects device events between frames and turns them into action states once per frame. The
 * event methods change only the router's own button states, axes, pointer and wheel totals. Apply
 * then advances each button by one step, combines the controls bound to each action, writes the
 * result to the InputSystem and clears the per-frame totals. It has to run exactly once per frame,
 * because each call uses up one queued press or release per control.
 */
#include "platform/input/InputRouter.h"

#include "platform/input/InputSystem.h"
#include "platform/math/Mathf.h"

namespace orvo {

namespace {

// A trigger is released a little below its press point so that a finger resting on it does not
// flicker the action.
constexpr float kTriggerReleasePoint = 0.4f;

// Presses (once per new press) and holds an action from the combined state of its controls.
void Feed(InputAction& action, bool held, bool pressedNow) {
    // pressedNow is true if one of the bound controls is newly pressed, so a second control
    // pressed while the first is still held performs the action again.
    if (pressedNow) action.Perform();
    action.SetHeld(held);
}

// Only vectors longer than 1 are divided, so a zero vector never reaches the division.
Vector2 ClampToUnit(Vector2 v) {
    float m = v.magnitude();
    return m > 1.0f ? v / m : v;
}

}  // namespace

Vector2 InputRouter::ApplyStickDeadZone(Vector2 raw) {
    float m = raw.magnitude();
    // Written as a negated comparison so that a NaN magnitude also ends up as zero. It keeps m
    // above zero for the division below as well.
    if (!(m > kStickDeadZoneMin)) return {};
    // A magnitude of 0.525 gives (0.525 - 0.125) / 0.8 = 0.5. A full diagonal of (1, 1) has
    // magnitude 1.41 and is clamped to length 1.
    float scaled =
        Mathf::Clamp01((m - kStickDeadZoneMin) / (kStickDeadZoneMax - kStickDeadZoneMin));
    return raw * (scaled / m);
}

void InputRouter::Press(ButtonState& b) {
    // Repeated down reports for a control that is already down queue nothing. When the queue is
    // full the press is not counted, but down is still set, so the control can still read as held
    // later.
    if (!b.down && b.queuedPresses < kMaxQueuedPresses) ++b.queuedPresses;
    b.down = true;
}

void InputRouter::Drop(ButtonState& b) {
    // held is left alone here; the next Step sees down false and an empty queue and turns it off.
    b.down = false;
    b.queuedPresses = 0;
}

// Press, release, press between two frames leaves two queued presses with down true. The next
// three frames then read held, released, held, with pressedNow set in the first and third.
void InputRouter::Step(ButtonState& b) {
    b.pressedNow = false;
    if (b.held) {
        // A release and a new press since the last frame: this frame sees the release.
        b.held = b.queuedPresses == 0 && b.down;
        return;
    }
    // The queue is looked at before down, so a tap that has already ended still gets its one held
    // frame.
    if (b.queuedPresses > 0) {
        --b.queuedPresses;
        b.held = true;
        b.pressedNow = true;
        return;
    }
    b.held = b.down;
}

// Needs to run before the actions are combined, since they read held and pressedNow and never the
// device state.
void InputRouter::StepAll() {
    for (ButtonState& b : keys_) Step(b);
    for (ButtonState& b : mouse_) Step(b);
    for (ButtonState& b : pad_) Step(b);
    Step(rightTrigger_);
}

void InputRouter::KeyDown(Key key) {
    Press(keys_[static_cast<int>(key)]);
    lastActivity_ = Scheme::KeyboardMouse;
}

void InputRouter::KeyUp(Key key) {
    Release(keys_[static_cast<int>(key)]);
}

void InputRouter::MouseButtonDown(MouseButton button) {
    Press(mouse_[static_cast<int>(button)]);
    lastActivity_ = Scheme::KeyboardMouse;
}

void InputRouter::MouseButtonUp(MouseButton button) {
    Release(mouse_[static_cast<int>(button)]);
}

void InputRouter::MouseMoved(Vector2 position) {
    // The first report has no earlier position to measure from, so it only sets the pointer and
    // adds no travel.
    if (pointerKnown_) {
        // Adds up path length, not distance from the start: moving 2 pixels right and 2 back
        // reaches the threshold of 4. Apply resets the sum each frame.
        mouseTravel_ += (position - pointer_).magnitude();
        if (mouseTravel_ >= kMouseSwitchDistance) lastActivity_ = Scheme::KeyboardMouse;
    }
    pointerKnown_ = true;
    pointer_ = position;
}

void InputRouter::MouseWheel(Vector2 delta) {
    scroll_ += delta;
    lastActivity_ = Scheme::KeyboardMouse;
}

void InputRouter::GamepadButtonDown(GamepadButton button) {
    Press(pad_[static_cast<int>(button)]);
    lastActivity_ = Scheme::Gamepad;
}

void InputRouter::GamepadButtonUp(GamepadButton button) {
    Release(pad_[static_cast<int>(button)]);
}

void InputRouter::GamepadAxisMoved(GamepadAxis axis, float value) {
    axes_[static_cast<int>(axis)] = Mathf::Clamp(value, -1.0f, 1.0f);
    switch (axis) {
        case GamepadAxis::LeftX:
        case GamepadAxis::LeftY:
            // Tested after the dead zone, so a drifting stick at rest does not take the scheme
            // away from the mouse.
            if (Stick(GamepadAxis::LeftX, GamepadAxis::LeftY).sqrMagnitude() > 0.0f) {
                lastActivity_ = Scheme::Gamepad;
            }
            break;
        case GamepadAxis::RightX:
        case GamepadAxis::RightY:
            if (Stick(GamepadAxis::RightX, GamepadAxis::RightY).sqrMagnitude() > 0.0f) {
                lastActivity_ = Scheme::Gamepad;
            }
            break;
        case GamepadAxis::LeftTrigger:
            if (value >= kTriggerPressPoint) lastActivity_ = Scheme::Gamepad;
            break;
        case GamepadAxis::RightTrigger:
            // Between the release and press points nothing changes: a trigger pulled to 0.6 and
            // eased to 0.45 stays down, and lets go only below 0.4. Further reports above the
            // press point queue no extra press, because down is already set.
            if (value >= kTriggerPressPoint) {
                Press(rightTrigger_);
                lastActivity_ = Scheme::Gamepad;
            } else if (value < kTriggerReleasePoint) {
                Release(rightTrigger_);
            }
            break;
        case GamepadAxis::Count:
            break;
    }
}

void InputRouter::GamepadConnected() {
    ++gamepads_;
}

// All controllers share one set of buttons and axes, so unplugging one also releases what is held
// on another.
void InputRouter::GamepadDisconnected() {
    if (gamepads_ > 0) --gamepads_;
    for (ButtonState& b : pad_) Drop(b);
    axes_.fill(0.0f);
    Drop(rightTrigger_);
    if (gamepads_ == 0) lastActivity_ = Scheme::KeyboardMouse;
}

// The pointer, the wheel total, the controller count and the last activity are kept; only buttons
// and axes are reset.
void InputRouter::ReleaseAll() {
    for (ButtonState& b : keys_) Drop(b);
    for (ButtonState& b : mouse_) Drop(b);
    for (ButtonState& b : pad_) Drop(b);
    axes_.fill(0.0f);
    Drop(rightTrigger_);
}

// Opposite keys cancel out, and W with D gives (0.71, 0.71), so diagonals are no longer than
// straight directions.
Vector2 InputRouter::KeyboardDirection() const {
    Vector2 d{};
    if (KeyHeld(Key::D) || KeyHeld(Key::Right)) d.x += 1.0f;
    if (KeyHeld(Key::A) || KeyHeld(Key::Left)) d.x -= 1.0f;
    if (KeyHeld(Key::W) || KeyHeld(Key::Up)) d.y += 1.0f;
    if (KeyHeld(Key::S) || KeyHeld(Key::Down)) d.y -= 1.0f;
    return d.normalized();
}

Vector2 InputRouter::DpadDirection() const {
    auto held = [this](GamepadButton b) { return pad_[static_cast<int>(b)].held; };
    Vector2 d{};
    if (held(GamepadButton::DpadRight)) d.x += 1.0f;
    if (held(GamepadButton::DpadLeft)) d.x -= 1.0f;
    if (held(GamepadButton::DpadUp)) d.y += 1.0f;
    if (held(GamepadButton::DpadDown)) d.y -= 1.0f;
    return d.normalized();
}

Vector2 InputRouter::Stick(GamepadAxis x, GamepadAxis y) const {
    return ApplyStickDeadZone({Axis(x), Axis(y)});
}

// The order matters: buttons are stepped first, then the actions are written from them, and the
// activity, wheel and travel are cleared last for the next frame.
void InputRouter::Apply(InputSystem& input) {
    StepAll();
    auto key = [this](Key k) -> const ButtonState& { return keys_[static_cast<int>(k)]; };
    auto pad = [this](GamepadButton b) -> const ButtonState& { return pad_[static_cast<int>(b)]; };
    const ButtonState& leftMouse = mouse_[static_cast<int>(MouseButton::Left)];

    Vector2 leftStick = Stick(GamepadAxis::LeftX, GamepadAxis::LeftY);
    Vector2 keyboard = KeyboardDirection();
    Vector2 dpad = DpadDirection();
    // The stick replaces the keyboard rather than adding to it, so using both cannot exceed length
    // 1.
    input.Move().SetValue(leftStick.sqrMagnitude() > 0.0f ? leftStick : keyboard);
    input.Aim().SetValue(Stick(GamepadAxis::RightX, GamepadAxis::RightY));
    // The d-pad comes first, then the left stick, and the keyboard only when both are at zero.
    Vector2 navigate = dpad.sqrMagnitude() > 0.0f ? dpad : leftStick;
    input.Navigate().SetValue(navigate.sqrMagnitude() > 0.0f ? navigate : ClampToUnit(keyboard));

    const ButtonState& rightShoulder = pad(GamepadButton::RightShoulder);
    Feed(input.Attack(), leftMouse.held || rightTrigger_.held || rightShoulder.held,
         leftMouse.pressedNow || rightTrigger_.pressedNow || rightShoulder.pressedNow);
    const ButtonState& escape = key(Key::Escape);
    const ButtonState& start = pad(GamepadButton::Start);
    Feed(input.Pause(), escape.held || start.held, escape.pressedNow || start.pressedNow);
    const ButtonState& backspace = key(Key::Backspace);
    const ButtonState& east = pad(GamepadButton::East);
    // Escape feeds both this action and Pause, so one press performs both in the same frame.
    Feed(input.MenuBack(), escape.held || backspace.held || east.held,
         escape.pressedNow || backspace.pressedNow || east.pressedNow);
    const ButtonState& enter = key(Key::Enter);
    const ButtonState& space = key(Key::Space);
    const ButtonState& south = pad(GamepadButton::South);
    Feed(input.Submit(), enter.held || space.held || south.held,
         enter.pressedNow || space.pressedNow || south.pressedNow);
    Feed(input.Click(), leftMouse.held, leftMouse.pressedNow);
    const Key toolKeys[InputSystem::kToolKeys] = {Key::F1, Key::F2, Key::F3,
                                                  Key::F4, Key::F5, Key::F6};
    for (int i = 0; i < InputSystem::kToolKeys; ++i) {
        if (key(toolKeys[i]).pressedNow) input.PressToolKey(i);
    }

    // Until the mouse has reported once, the position already in the InputSystem is left as it is.
    if (pointerKnown_) input.SetPointerPosition(pointer_);
    input.AddScroll(scroll_);
    // Only the latest activity since the last Apply counts. With none, neither branch runs and the
    // scheme stays as it was.
    if (lastActivity_ == Scheme::Gamepad) input.SetControlScheme(InputSystem::kGamepadScheme);
    if (lastActivity_ == Scheme::KeyboardMouse) {
        input.SetControlScheme(InputSystem::kKeyboardMouseScheme);
    }
    lastActivity_ = Scheme::Unchanged;
    scroll_ = {};
    mouseTravel_ = 0.0f;
}

}  // namespace orvo
