#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/input/InputDevices.h"

namespace orvo {

// One physical control an action can be bound to: a key, a mouse button, a gamepad button or
// the right trigger.
struct Control {
    enum class Kind : uint8_t { None, Key, Mouse, PadButton, RightTrigger };
    Kind kind = Kind::None;
    int code = 0;

    static Control Of(orvo::Key k) { return {Kind::Key, static_cast<int>(k)}; }
    static Control Of(MouseButton b) { return {Kind::Mouse, static_cast<int>(b)}; }
    static Control Of(GamepadButton b) { return {Kind::PadButton, static_cast<int>(b)}; }
    static Control Trigger() { return {Kind::RightTrigger, 0}; }

    bool none() const { return kind == Kind::None; }
    static bool IsToolKey(orvo::Key k) { return k >= orvo::Key::F1 && k <= orvo::Key::F6; }
    bool onGamepad() const { return kind == Kind::PadButton || kind == Kind::RightTrigger; }
    bool operator==(const Control&) const = default;

    // "Key.W", "Mouse.Left", "Pad.South", "Pad.RightTrigger", "None".
    std::string Name() const;
    // Shown to the player: "W", "Left mouse", "A (south)", "RT", "-".
    std::string Label() const;
    // nullopt for a name that names no control.
    static std::optional<Control> Parse(std::string_view name);
};

// The actions a player may rebind, in the order the controls page lists them.
enum class BoundAction {
    MoveUp,
    MoveDown,
    MoveLeft,
    MoveRight,
    Attack,
    Pause,
    NavigateUp,
    NavigateDown,
    NavigateLeft,
    NavigateRight,
    Submit,
    Back,
    Count
};

enum class BindingDevice { KeyboardMouse, Gamepad };

// The table the input actions are read through: for every bindable action, up to two controls
// on keyboard and mouse and two on the gamepad. The defaults are the game's original controls.
// The sticks (moving, aiming, moving the menu selection) and the pointer's click are not bound
// here. While a capture is open, the next control pressed is handed to it instead of to the
// actions ("press the new key").
class InputBindings {
  public:
    static constexpr int kSlots = 2;
    static constexpr int kActions = static_cast<int>(BoundAction::Count);
    using Slots = std::array<Control, kSlots>;

    static InputBindings& Get();

    static const char* ActionName(BoundAction a);
    // Actions of one group are live at the same moment (in a run, or in the menus): a control
    // may serve one action of each group but not two of the same.
    static bool SameGroup(BoundAction a, BoundAction b);
    static Slots Default(BoundAction a, BindingDevice d);

    const Slots& Of(BoundAction a, BindingDevice d) const {
        return table_[static_cast<size_t>(a)][static_cast<size_t>(d)];
    }
    // Binds `c` to the slot; another action of the same group holding `c` on that device takes
    // the slot's previous control in its place (the two swap). Returns that action, or Count.
    BoundAction Bind(BoundAction a, BindingDevice d, int slot, Control c);
    void Set(BoundAction a, BindingDevice d, const Slots& slots) {
        table_[static_cast<size_t>(a)][static_cast<size_t>(d)] = slots;
    }
    void ResetToDefaults();

    // Press-the-new-key: the next control pressed on `d` is kept for TakeCaptured.
    void BeginCapture(BindingDevice d) {
        capture_ = d;
        captured_.reset();
    }
    void CancelCapture() { capture_.reset(); }
    bool capturing() const { return capture_.has_value(); }
    std::optional<BindingDevice> captureDevice() const { return capture_; }
    // Called by the router with a freshly pressed control; true when the capture took it.
    bool OfferCapture(Control c);
    std::optional<Control> TakeCaptured() {
        std::optional<Control> c = captured_;
        captured_.reset();
        return c;
    }

  private:
    InputBindings() { ResetToDefaults(); }

    std::array<std::array<Slots, 2>, kActions> table_{};
    std::optional<BindingDevice> capture_;
    std::optional<Control> captured_;
};

}  // namespace orvo
