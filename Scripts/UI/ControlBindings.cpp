/*
 * Moves the bindings between the input's table and the preference store, through one key per
 * action and device that KeyOf builds for both directions. Load starts from the defaults and
 * overlays each stored text that ParseSlots accepts whole; Save writes every action for both
 * devices, defaults included.
 */
#include "Scripts/UI/ControlBindings.h"

#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"

namespace orvo {

namespace {

constexpr BindingDevice kDevices[] = {BindingDevice::KeyboardMouse, BindingDevice::Gamepad};

// False when a name of `text` names no control or one of the other device.
bool ParseSlots(const std::string& text, BindingDevice d, InputBindings::Slots& out) {
    out = {};
    size_t at = 0;
    int slot = 0;
    // Takes one name per pass, up to the slot count; slots left without a name keep the initial
    // value set above.
    while (at <= text.size() && slot < InputBindings::kSlots) {
        size_t comma = text.find(',', at);
        if (comma == std::string::npos) comma = text.size();
        std::optional<Control> c = Control::Parse(std::string_view(text).substr(at, comma - at));
        // An empty control is accepted for either device, others only for their own.
        if (!c || (!c->none() && c->onGamepad() != (d == BindingDevice::Gamepad))) return false;
        out[static_cast<size_t>(slot++)] = *c;
        at = comma + 1;
    }
    // True only if the whole text was used: for "Key.W,Key.Up", 12 characters long, at ends at 13,
    // while a name beyond the last slot leaves at within the text and rejects it.
    return at > text.size();
}

}  // namespace

std::string ControlBindings::KeyOf(BoundAction a, BindingDevice d) {
    return std::string("Bind.") + InputBindings::ActionName(a) +
           (d == BindingDevice::Gamepad ? ".Gamepad" : ".Keyboard");
}

void ControlBindings::Load() {
    InputBindings& table = InputBindings::Get();
    // Must come first: a missing or rejected key leaves its entry untouched, which is then the
    // default.
    table.ResetToDefaults();
    for (int i = 0; i < InputBindings::kActions; ++i) {
        BoundAction a = static_cast<BoundAction>(i);
        for (BindingDevice d : kDevices) {
            std::string key = KeyOf(a, d);
            if (!PlayerPrefs::HasKey(key)) continue;
            std::string text = PlayerPrefs::GetString(key);
            InputBindings::Slots slots;
            if (ParseSlots(text, d, slots)) {
                table.Set(a, d, slots);
            } else {
                Debug::LogWarning("Preferences: " + key + " \"" + text +
                                  "\" names no control of its device; the default is kept");
            }
        }
    }
}

void ControlBindings::Save() {
    const InputBindings& table = InputBindings::Get();
    for (int i = 0; i < InputBindings::kActions; ++i) {
        BoundAction a = static_cast<BoundAction>(i);
        for (BindingDevice d : kDevices) {
            std::string text;
            for (const Control& c : table.Of(a, d)) {
                if (!text.empty()) text += ',';
                text += c.Name();
            }
            PlayerPrefs::SetString(KeyOf(a, d), text);
        }
    }
    PlayerPrefs::Save();
}

}  // namespace orvo
