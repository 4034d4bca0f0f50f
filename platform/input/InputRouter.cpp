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
void Feed(InputAction& action, bool held, bool pressedSinceLastFrame) {
    if (pressedSinceLastFrame) action.Perform();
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

void InputRouter::KeyDown(Key key) {
    Press(keys_[static_cast<int>(key)]);
    lastActivity_ = Scheme::KeyboardMouse;
}

void InputRouter::KeyUp(Key key) {
    keys_[static_cast<int>(key)].down = false;
}

void InputRouter::MouseButtonDown(MouseButton button) {
    Press(mouse_[static_cast<int>(button)]);
    lastActivity_ = Scheme::KeyboardMouse;
}

void InputRouter::MouseButtonUp(MouseButton button) {
    mouse_[static_cast<int>(button)].down = false;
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
    pad_[static_cast<int>(button)].down = false;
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
                rightTrigger_.down = false;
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
    for (ButtonState& b : pad_) b.down = false;
    axes_.fill(0.0f);
    rightTrigger_.down = false;
    if (gamepads_ == 0) lastActivity_ = Scheme::KeyboardMouse;
}

void InputRouter::ReleaseAll() {
    for (ButtonState& b : keys_) b.down = false;
    for (ButtonState& b : mouse_) b.down = false;
    for (ButtonState& b : pad_) b.down = false;
    axes_.fill(0.0f);
    rightTrigger_.down = false;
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

InputRouter::Bound InputRouter::Read(BoundAction a, BindingDevice only, bool bothDevices) const {
    const InputBindings& table = InputBindings::Get();
    Bound out;
    for (BindingDevice d : {BindingDevice::KeyboardMouse, BindingDevice::Gamepad}) {
        if (!bothDevices && d != only) continue;
        for (const Control& c : table.Of(a, d)) {
            const ButtonState* b = StateOf(c);
            if (!b) continue;
            out.held = out.held || b->down;
            out.pressed = out.pressed || b->pressedSinceApply;
        }
    }
    return out;
}

// The direction the four bound actions of one device give, as a unit vector or zero.
Vector2 InputRouter::BoundDirection(BoundAction up, BindingDevice d) const {
    int first = static_cast<int>(up);
    auto held = [&](int offset) {
        return Read(static_cast<BoundAction>(first + offset), d, false).held;
    };
    Vector2 dir{};
    if (held(3)) dir.x += 1.0f;
    if (held(2)) dir.x -= 1.0f;
    if (held(0)) dir.y += 1.0f;
    if (held(1)) dir.y -= 1.0f;
    return dir.normalized();
}

// Press-the-new-key: the first control pressed since the last frame goes to an open capture.
bool InputRouter::FeedCapture() {
    InputBindings& table = InputBindings::Get();
    if (!table.capturing()) return false;
    for (int k = 0; k < static_cast<int>(Key::Other); ++k) {
        if (keys_[static_cast<size_t>(k)].pressedSinceApply &&
            !Control::IsToolKey(static_cast<Key>(k)) &&
            table.OfferCapture(Control::Of(static_cast<Key>(k))))
            return true;
    }
    for (int m = 0; m < static_cast<int>(MouseButton::Count); ++m) {
        if (mouse_[static_cast<size_t>(m)].pressedSinceApply &&
            table.OfferCapture(Control::Of(static_cast<MouseButton>(m))))
            return true;
    }
    for (int p = 0; p < static_cast<int>(GamepadButton::Count); ++p) {
        if (pad_[static_cast<size_t>(p)].pressedSinceApply &&
            table.OfferCapture(Control::Of(static_cast<GamepadButton>(p))))
            return true;
    }
    return rightTrigger_.pressedSinceApply && table.OfferCapture(Control::Trigger());
}

Vector2 InputRouter::Stick(GamepadAxis x, GamepadAxis y) const {
    return ApplyStickDeadZone({Axis(x), Axis(y)});
}

void InputRouter::Apply(InputSystem& input) {
    auto key = [this](Key k) -> const ButtonState& { return keys_[static_cast<int>(k)]; };
    const ButtonState& leftMouse = mouse_[static_cast<int>(MouseButton::Left)];
    // A press that a capture takes feeds no action.
    if (FeedCapture()) ClearPressEdges();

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
        Bound b = Read(bound, D::KeyboardMouse, true);
        Feed(action, b.held, b.pressed);
    };
    feed(input.Attack(), BoundAction::Attack);
    feed(input.Pause(), BoundAction::Pause);
    feed(input.MenuBack(), BoundAction::Back);
    feed(input.Submit(), BoundAction::Submit);
    Feed(input.Click(), leftMouse.down, leftMouse.pressedSinceApply);
    const Key toolKeys[InputSystem::kToolKeys] = {Key::F1, Key::F2, Key::F3,
                                                  Key::F4, Key::F5, Key::F6};
    for (int i = 0; i < InputSystem::kToolKeys; ++i) {
        if (key(toolKeys[i]).pressedSinceApply) input.PressToolKey(i);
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
    ClearPressEdges();
}

void InputRouter::ClearPressEdges() {
    for (ButtonState& b : keys_) b.pressedSinceApply = false;
    for (ButtonState& b : mouse_) b.pressedSinceApply = false;
    for (ButtonState& b : pad_) b.pressedSinceApply = false;
    rightTrigger_.pressedSinceApply = false;
}

}  // namespace orvo
