#include "platform/input/InputRouter.h"

#include "platform/input/InputBindings.h"
#include "platform/input/InputSystem.h"
#include "platform/math/Mathf.h"

namespace orvo {

namespace {

// A trigger is released a little below its press point so that a finger resting on it does not
// flicker the action.
constexpr float kTriggerReleasePoint = 0.4f;

// Presses (once per new press) and holds an action from the combined state of its controls.
void Feed(InputAction& action, bool held, bool pressedNow) {
    if (pressedNow) action.Perform();
    action.SetHeld(held);
}

Vector2 ClampToUnit(Vector2 v) {
    float m = v.magnitude();
    return m > 1.0f ? v / m : v;
}

}  // namespace

Vector2 InputRouter::ApplyStickDeadZone(Vector2 raw) {
    float m = raw.magnitude();
    if (!(m > kStickDeadZoneMin)) return {};
    float scaled =
        Mathf::Clamp01((m - kStickDeadZoneMin) / (kStickDeadZoneMax - kStickDeadZoneMin));
    return raw * (scaled / m);
}

void InputRouter::Press(ButtonState& b) {
    if (!b.down && b.queuedPresses < kMaxQueuedPresses) ++b.queuedPresses;
    b.down = true;
}

void InputRouter::Drop(ButtonState& b) {
    b.down = false;
    b.queuedPresses = 0;
}

void InputRouter::Step(ButtonState& b) {
    b.pressedNow = false;
    if (b.held) {
        // A release and a new press since the last frame: this frame sees the release.
        b.held = b.queuedPresses == 0 && b.down;
        return;
    }
    if (b.queuedPresses > 0) {
        --b.queuedPresses;
        b.held = true;
        b.pressedNow = true;
        return;
    }
    b.held = b.down;
}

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
    if (pointerKnown_) {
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

void InputRouter::GamepadDisconnected() {
    if (gamepads_ > 0) --gamepads_;
    for (ButtonState& b : pad_) Drop(b);
    axes_.fill(0.0f);
    Drop(rightTrigger_);
    if (gamepads_ == 0) lastActivity_ = Scheme::KeyboardMouse;
}

void InputRouter::ReleaseAll() {
    for (ButtonState& b : keys_) Drop(b);
    for (ButtonState& b : mouse_) Drop(b);
    for (ButtonState& b : pad_) Drop(b);
    axes_.fill(0.0f);
    Drop(rightTrigger_);
}

const InputRouter::ButtonState* InputRouter::StateOf(const Control& c) const {
    switch (c.kind) {
        case Control::Kind::Key:
            return c.code >= 0 && c.code < static_cast<int>(Key::Count)
                       ? &keys_[static_cast<size_t>(c.code)]
                       : nullptr;
        case Control::Kind::Mouse:
            return c.code >= 0 && c.code < static_cast<int>(MouseButton::Count)
                       ? &mouse_[static_cast<size_t>(c.code)]
                       : nullptr;
        case Control::Kind::PadButton:
            return c.code >= 0 && c.code < static_cast<int>(GamepadButton::Count)
                       ? &pad_[static_cast<size_t>(c.code)]
                       : nullptr;
        case Control::Kind::RightTrigger:
            return &rightTrigger_;
        case Control::Kind::None:
            break;
    }
    return nullptr;
}

// An action is held while any of its controls on either device is, and pressed by any new press.
InputRouter::Bound InputRouter::Read(BoundAction a) const {
    const InputBindings& table = InputBindings::Get();
    Bound out;
    for (BindingDevice d : {BindingDevice::KeyboardMouse, BindingDevice::Gamepad}) {
        for (const Control& c : table.Of(a, d)) {
            const ButtonState* b = StateOf(c);
            if (!b) continue;
            out.held = out.held || b->held;
            out.pressed = out.pressed || b->pressedNow;
        }
    }
    return out;
}

// The direction the four bound actions from `up` on give on one device, as a unit vector or 0.
Vector2 InputRouter::BoundDirection(BoundAction up, BindingDevice d) const {
    const InputBindings& table = InputBindings::Get();
    auto held = [&](int offset) {
        for (const Control& c :
             table.Of(static_cast<BoundAction>(static_cast<int>(up) + offset), d)) {
            const ButtonState* b = StateOf(c);
            if (b && b->held) return true;
        }
        return false;
    };
    Vector2 dir{};
    if (held(3)) dir.x += 1.0f;
    if (held(2)) dir.x -= 1.0f;
    if (held(0)) dir.y += 1.0f;
    if (held(1)) dir.y -= 1.0f;
    return dir.normalized();
}

// Press-the-new-key: the first control newly pressed this frame goes to an open capture; its
// state is returned so that the press can be kept from the actions.
InputRouter::ButtonState* InputRouter::CaptureFrom() {
    InputBindings& table = InputBindings::Get();
    if (!table.capturing()) return nullptr;
    for (int k = 0; k < static_cast<int>(Key::Other); ++k) {
        ButtonState& b = keys_[static_cast<size_t>(k)];
        if (b.pressedNow && !Control::IsToolKey(static_cast<Key>(k)) &&
            table.OfferCapture(Control::Of(static_cast<Key>(k))))
            return &b;
    }
    for (int m = 0; m < static_cast<int>(MouseButton::Count); ++m) {
        ButtonState& b = mouse_[static_cast<size_t>(m)];
        if (b.pressedNow && table.OfferCapture(Control::Of(static_cast<MouseButton>(m)))) return &b;
    }
    for (int p = 0; p < static_cast<int>(GamepadButton::Count); ++p) {
        ButtonState& b = pad_[static_cast<size_t>(p)];
        if (b.pressedNow && table.OfferCapture(Control::Of(static_cast<GamepadButton>(p))))
            return &b;
    }
    if (rightTrigger_.pressedNow && table.OfferCapture(Control::Trigger())) return &rightTrigger_;
    return nullptr;
}

Vector2 InputRouter::Stick(GamepadAxis x, GamepadAxis y) const {
    return ApplyStickDeadZone({Axis(x), Axis(y)});
}

void InputRouter::Apply(InputSystem& input) {
    StepAll();
    // A press that a capture takes feeds no action in its frame.
    if (ButtonState* taken = CaptureFrom()) taken->held = taken->pressedNow = false;
    auto key = [this](Key k) -> const ButtonState& { return keys_[static_cast<int>(k)]; };
    const ButtonState& leftMouse = mouse_[static_cast<int>(MouseButton::Left)];

    using D = BindingDevice;
    Vector2 leftStick = Stick(GamepadAxis::LeftX, GamepadAxis::LeftY);
    Vector2 keyboard = BoundDirection(BoundAction::MoveUp, D::KeyboardMouse);
    Vector2 padMove = BoundDirection(BoundAction::MoveUp, D::Gamepad);
    Vector2 move = leftStick.sqrMagnitude() > 0.0f ? leftStick : padMove;
    input.Move().SetValue(move.sqrMagnitude() > 0.0f ? move : keyboard);
    input.Aim().SetValue(Stick(GamepadAxis::RightX, GamepadAxis::RightY));
    Vector2 dpad = BoundDirection(BoundAction::NavigateUp, D::Gamepad);
    Vector2 keys = BoundDirection(BoundAction::NavigateUp, D::KeyboardMouse);
    Vector2 navigate = dpad.sqrMagnitude() > 0.0f ? dpad : leftStick;
    input.Navigate().SetValue(navigate.sqrMagnitude() > 0.0f ? navigate : ClampToUnit(keys));

    auto feed = [this](InputAction& action, BoundAction bound) {
        Bound b = Read(bound);
        Feed(action, b.held, b.pressed);
    };
    feed(input.Attack(), BoundAction::Attack);
    feed(input.Pause(), BoundAction::Pause);
    feed(input.MenuBack(), BoundAction::Back);
    feed(input.Submit(), BoundAction::Submit);
    Feed(input.Click(), leftMouse.held, leftMouse.pressedNow);
    const Key toolKeys[InputSystem::kToolKeys] = {Key::F1, Key::F2, Key::F3,
                                                  Key::F4, Key::F5, Key::F6};
    for (int i = 0; i < InputSystem::kToolKeys; ++i) {
        if (key(toolKeys[i]).pressedNow) input.PressToolKey(i);
    }

    if (pointerKnown_) input.SetPointerPosition(pointer_);
    input.AddScroll(scroll_);
    if (lastActivity_ == Scheme::Gamepad) input.SetControlScheme(InputSystem::kGamepadScheme);
    if (lastActivity_ == Scheme::KeyboardMouse) {
        input.SetControlScheme(InputSystem::kKeyboardMouseScheme);
    }
    lastActivity_ = Scheme::Unchanged;
    scroll_ = {};
    mouseTravel_ = 0.0f;
}

}  // namespace orvo
