/*
 * Holds the table of controls bound to each action, per device and slot, and translates controls
 * to and from text. The name tables at the top serve both directions: a control's code is its row
 * index, so Name and Label look it up and Parse searches for it. Bind keeps a control from serving
 * two actions of the same group on one device by swapping. A capture waits for one control of a
 * chosen device, which OfferCapture stores. All of this state sits in the single instance that Get
 * returns.
 */
#include "platform/input/InputBindings.h"

namespace orvo {

namespace {

// The name is the exact text that Name writes and Parse reads back, while the label is only for
// display. A label can change freely; a changed name makes Parse refuse the old text.
struct Named {
    const char* name;
    const char* label;
};

// In the order of Key.
constexpr Named kKeys[] = {{"W", "W"},
                           {"A", "A"},
                           {"S", "S"},
                           {"D", "D"},
                           {"Up", "Up"},
                           {"Down", "Down"},
                           {"Left", "Left"},
                           {"Right", "Right"},
                           {"Escape", "Esc"},
                           {"Enter", "Enter"},
                           {"Space", "Space"},
                           {"Backspace", "Backspace"},
                           {"F1", "F1"},
                           {"F2", "F2"},
                           {"F3", "F3"},
                           {"F4", "F4"},
                           {"F5", "F5"},
                           {"F6", "F6"},
                           {"B", "B"},
                           {"C", "C"},
                           {"E", "E"},
                           {"F", "F"},
                           {"G", "G"},
                           {"H", "H"},
                           {"I", "I"},
                           {"J", "J"},
                           {"K", "K"},
                           {"L", "L"},
                           {"M", "M"},
                           {"N", "N"},
                           {"O", "O"},
                           {"P", "P"},
                           {"Q", "Q"},
                           {"R", "R"},
                           {"T", "T"},
                           {"U", "U"},
                           {"V", "V"},
                           {"X", "X"},
                           {"Y", "Y"},
                           {"Z", "Z"},
                           {"0", "0"},
                           {"1", "1"},
                           {"2", "2"},
                           {"3", "3"},
                           {"4", "4"},
                           {"5", "5"},
                           {"6", "6"},
                           {"7", "7"},
                           {"8", "8"},
                           {"9", "9"},
                           {"Tab", "Tab"},
                           {"LeftShift", "Shift"},
                           {"LeftControl", "Ctrl"},
                           {"LeftAlt", "Alt"}};
// Checks the number of rows, not their order: two swapped rows still compile but give both keys
// the wrong name. It also puts Key::Other just past the end, so that key has no name.
static_assert(std::size(kKeys) == static_cast<size_t>(Key::Other));

// Parse stores the row index as the code, so moving a row changes which button a name stands for.
constexpr Named kMouse[] = {
    {"Left", "Left mouse"}, {"Right", "Right mouse"}, {"Middle", "Middle mouse"}};
constexpr Named kPad[] = {
    {"South", "A (south)"},     {"East", "B (east)"},       {"West", "X (west)"},
    {"North", "Y (north)"},     {"Start", "Start"},         {"Back", "Back"},
    {"LeftShoulder", "LB"},     {"RightShoulder", "RB"},    {"DpadUp", "D-pad up"},
    {"DpadDown", "D-pad down"}, {"DpadLeft", "D-pad left"}, {"DpadRight", "D-pad right"}};
static_assert(std::size(kPad) == static_cast<size_t>(GamepadButton::Count));

// Indexed by the value of BoundAction.
constexpr const char* kActionNames[] = {
    "MoveUp",     "MoveDown",     "MoveLeft",     "MoveRight",     "Attack", "Pause",
    "NavigateUp", "NavigateDown", "NavigateLeft", "NavigateRight", "Submit", "Back"};
static_assert(std::size(kActionNames) == static_cast<size_t>(BoundAction::Count));

template <size_t N>
const Named* At(const Named (&table)[N], int code) {
    // A code outside the table gives nullptr, which Name turns into "None" and Label into "-".
    return code >= 0 && static_cast<size_t>(code) < N ? &table[code] : nullptr;
}

template <size_t N>
std::optional<int> Find(const Named (&table)[N], std::string_view name) {
    // Matches the name exactly, case included, and never the label: among the keys "Escape" gives
    // 8, "Esc" gives nothing.
    for (size_t i = 0; i < N; ++i) {
        if (name == table[i].name) return static_cast<int>(i);
    }
    return std::nullopt;
}

}  // namespace

// The prefix keeps equal names of different devices apart, such as Key.Left and Mouse.Left. A code
// without a row becomes "None", which Parse reads as an empty control. Tool keys are not filtered
// here, although Parse refuses them.
std::string Control::Name() const {
    const Named* n = nullptr;
    switch (kind) {
        case Kind::Key:
            n = At(kKeys, code);
            return n ? std::string("Key.") + n->name : "None";
        case Kind::Mouse:
            n = At(kMouse, code);
            return n ? std::string("Mouse.") + n->name : "None";
        case Kind::PadButton:
            n = At(kPad, code);
            return n ? std::string("Pad.") + n->name : "None";
        // The trigger is a kind of its own with no row in the pad table, so its text is spelled
        // out here and Parse tests for it before the "Pad." prefix.
        case Kind::RightTrigger:
            return "Pad.RightTrigger";
        case Kind::None:
            break;
    }
    return "None";
}

std::string Control::Label() const {
    const Named* n = nullptr;
    switch (kind) {
        case Kind::Key:
            n = At(kKeys, code);
            break;
        case Kind::Mouse:
            n = At(kMouse, code);
            break;
        case Kind::PadButton:
            n = At(kPad, code);
            break;
        case Kind::RightTrigger:
            return "RT";
        case Kind::None:
            break;
    }
    return n ? n->label : "-";
}

// An empty control and nullopt mean different things: "None" is a valid, unbound control, while
// nullopt means that the text names no control that may be bound.
std::optional<Control> Control::Parse(std::string_view name) {
    if (name == "None") return Control{};
    if (name == "Pad.RightTrigger") return Trigger();
    // A name that is only the prefix yields an empty rest, not nullopt. The table search then
    // finds nothing.
    auto after = [&](std::string_view prefix) -> std::optional<std::string_view> {
        if (!name.starts_with(prefix)) return std::nullopt;
        return name.substr(prefix.size());
    };
    if (auto rest = after("Key.")) {
        // The tool keys drive developer helpers only.
        std::optional<int> i = Find(kKeys, *rest);
        // A refused key falls through to the nullopt at the end, since the other prefixes cannot
        // match the same text.
        if (i && !Control::IsToolKey(static_cast<Key>(*i))) return Control{Kind::Key, *i};
    }
    if (auto rest = after("Mouse.")) {
        if (auto i = Find(kMouse, *rest)) return Control{Kind::Mouse, *i};
    }
    if (auto rest = after("Pad.")) {
        if (auto i = Find(kPad, *rest)) return Control{Kind::PadButton, *i};
    }
    return std::nullopt;
}

InputBindings& InputBindings::Get() {
    static InputBindings bindings;
    return bindings;
}

const char* InputBindings::ActionName(BoundAction a) {
    int i = static_cast<int>(a);
    // BoundAction::Count also ends up as "None".
    return i >= 0 && i < kActions ? kActionNames[i] : "None";
}

bool InputBindings::SameGroup(BoundAction a, BoundAction b) {
    // Relies on the order of the enum: every action up to and including Pause forms one group, the
    // rest the other. A new action joins a group by its position.
    auto inRun = [](BoundAction x) { return x <= BoundAction::Pause; };
    return inRun(a) == inRun(b);
}

// Movement and navigation share their keyboard defaults, as do Pause and Back with Escape; this
// causes no conflict because they belong to different groups. On the gamepad only navigation gets
// the D-pad, and the movement actions start with both slots empty.
InputBindings::Slots InputBindings::Default(BoundAction a, BindingDevice d) {
    using K = Key;
    using G = GamepadButton;
    bool pad = d == BindingDevice::Gamepad;
    switch (a) {
        case BoundAction::MoveUp:
        case BoundAction::NavigateUp:
            return pad ? Slots{a == BoundAction::NavigateUp ? Control::Of(G::DpadUp) : Control{},
                               {}}
                       : Slots{Control::Of(K::W), Control::Of(K::Up)};
        case BoundAction::MoveDown:
        case BoundAction::NavigateDown:
            return pad ? Slots{a == BoundAction::NavigateDown ? Control::Of(G::DpadDown)
                                                              : Control{},
                               {}}
                       : Slots{Control::Of(K::S), Control::Of(K::Down)};
        case BoundAction::MoveLeft:
        case BoundAction::NavigateLeft:
            return pad ? Slots{a == BoundAction::NavigateLeft ? Control::Of(G::DpadLeft)
                                                              : Control{},
                               {}}
                       : Slots{Control::Of(K::A), Control::Of(K::Left)};
        case BoundAction::MoveRight:
        case BoundAction::NavigateRight:
            return pad ? Slots{a == BoundAction::NavigateRight ? Control::Of(G::DpadRight)
                                                               : Control{},
                               {}}
                       : Slots{Control::Of(K::D), Control::Of(K::Right)};
        case BoundAction::Attack:
            return pad ? Slots{Control::Trigger(), Control::Of(G::RightShoulder)}
                       : Slots{Control::Of(MouseButton::Left), {}};
        case BoundAction::Pause:
            return pad ? Slots{Control::Of(G::Start), {}} : Slots{Control::Of(K::Escape), {}};
        case BoundAction::Submit:
            return pad ? Slots{Control::Of(G::South), {}}
                       : Slots{Control::Of(K::Enter), Control::Of(K::Space)};
        case BoundAction::Back:
            return pad ? Slots{Control::Of(G::East), {}}
                       : Slots{Control::Of(K::Escape), Control::Of(K::Backspace)};
        case BoundAction::Count:
            break;
    }
    return {};
}

void InputBindings::ResetToDefaults() {
    for (int a = 0; a < kActions; ++a) {
        for (BindingDevice d : {BindingDevice::KeyboardMouse, BindingDevice::Gamepad})
            Set(static_cast<BoundAction>(a), d, Default(static_cast<BoundAction>(a), d));
    }
}

// Returns the action that gave up the control, or Count when none did or the request was refused.
// With the defaults, binding S to slot 0 of MoveUp hands W to MoveDown in exchange and returns
// MoveDown.
BoundAction InputBindings::Bind(BoundAction a, BindingDevice d, int slot, Control c) {
    if (slot < 0 || slot >= kSlots || a == BoundAction::Count) return BoundAction::Count;
    auto& mine = table_[static_cast<size_t>(a)][static_cast<size_t>(d)];
    // Copied before anything is written, because the old control is what the other holder
    // receives.
    Control previous = mine[static_cast<size_t>(slot)];
    BoundAction gaveUp = BoundAction::Count;
    // Clearing a slot must skip the swap: an empty control equals every empty slot, so the old
    // control would be copied into all of those in the group.
    if (!c.none()) {
        for (int other = 0; other < kActions; ++other) {
            BoundAction o = static_cast<BoundAction>(other);
            // Actions of the other group keep the control: binding Escape to Pause leaves it on
            // Back.
            if (o == a || !SameGroup(o, a)) continue;
            for (Control& held : table_[static_cast<size_t>(other)][static_cast<size_t>(d)]) {
                if (held == c) {
                    // The holder receives the old control, which may be empty and then leaves that
                    // slot unbound. If several actions hold the control, each receives it and the
                    // last one is reported.
                    held = previous;
                    gaveUp = o;
                }
            }
        }
        // The same control twice on one action is once.
        for (int s = 0; s < kSlots; ++s) {
            // Swaps within the action: with W and Up bound, putting Up in slot 0 moves W to slot
            // 1. This does not count as giving up, so the result stays Count.
            if (s != slot && mine[static_cast<size_t>(s)] == c)
                mine[static_cast<size_t>(s)] = previous;
        }
    }
    mine[static_cast<size_t>(slot)] = c;
    return gaveUp;
}

// Returns true only when the control was taken as the awaited one. A control from the wrong device
// is turned down and the capture stays open.
bool InputBindings::OfferCapture(Control c) {
    if (!capture_) return false;
    bool fits = (*capture_ == BindingDevice::Gamepad) == c.onGamepad();
    if (!fits) return false;
    captured_ = c;
    // Ends the wait, so the next control offered is refused until a new capture begins.
    capture_.reset();
    return true;
}

}  // namespace orvo
