/*
 * Runs the bindings page around capturing_, the flat index of the slot waiting for a control, or
 * -1 for none. CaptureSlot starts a capture on the device shown, Update polls the input table for
 * the captured control and hands it to Finish, which binds it, saves and reports. The handlers set
 * dirty_ rather than touch the slot labels, and Update redraws them at most once per frame.
 */
#include "Scripts/UI/BindingsMenu.h"

#include "Scripts/Singletons/AudioManager.h"
#include "Scripts/UI/ControlBindings.h"
#include "Scripts/UIFunctionality.h"

namespace orvo {

namespace {

void Show(const Ref<Text>& label, const std::string& text) {
    if (Text* t = label.get()) t->text = text;
}

}  // namespace

BindingsMenu::BindingsMenu() {
    Expose("ToggleDevice", &BindingsMenu::ToggleDevice);
    Expose("CaptureSlot", &BindingsMenu::CaptureSlot);
    Expose("ResetToDefaults", &BindingsMenu::ResetToDefaults);
}

std::string BindingsMenu::NameOf(BoundAction a) const {
    // An action past the end of ActionNames falls back on the input table's own name.
    size_t i = static_cast<size_t>(a);
    return i < ActionNames.size() ? ActionNames[i] : InputBindings::ActionName(a);
}

// Leaving the page drops a capture still waiting for its key.
void BindingsMenu::OnDisable() {
    if (capturing_ >= 0) InputBindings::Get().CancelCapture();
    capturing_ = -1;
    dirty_ = true;
}

void BindingsMenu::ToggleDevice() {
    UIFunctionality::Click();
    // A waiting capture belongs to the device being left, so it is dropped before the switch.
    InputBindings::Get().CancelCapture();
    capturing_ = -1;
    device_ = device_ == BindingDevice::KeyboardMouse ? BindingDevice::Gamepad
                                                      : BindingDevice::KeyboardMouse;
    Show(Status, "");
    dirty_ = true;
}

void BindingsMenu::CaptureSlot(int index) {
    UIFunctionality::Click();
    if (index < 0 || index >= InputBindings::kActions * InputBindings::kSlots) return;
    capturing_ = index;
    InputBindings::Get().BeginCapture(device_);
    // Undoes the flat slot numbering: with two slots per action, index 7 is action 3, slot 1.
    BoundAction a = static_cast<BoundAction>(index / InputBindings::kSlots);
    Show(Status, std::string(device_ == BindingDevice::Gamepad ? "Press a gamepad button"
                                                               : "Press a key or mouse button") +
                     " for " + NameOf(a));
    dirty_ = true;
}

void BindingsMenu::ResetToDefaults() {
    UIFunctionality::Click();
    InputBindings::Get().CancelCapture();
    capturing_ = -1;
    InputBindings::Get().ResetToDefaults();
    ControlBindings::Save();
    Show(Status, "Every control is back at its default.");
    dirty_ = true;
}

void BindingsMenu::Finish(Control c) {
    BoundAction a = static_cast<BoundAction>(capturing_ / InputBindings::kSlots);
    int slot = capturing_ % InputBindings::kSlots;
    // Cleared only after the action and slot are worked out from it, and before the redraw, which
    // would otherwise still show this slot as waiting.
    capturing_ = -1;
    BoundAction gaveUp = InputBindings::Get().Bind(a, device_, slot, c);
    ControlBindings::Save();
    std::string said = c.Label() + " now serves " + NameOf(a) + ".";
    if (gaveUp != BoundAction::Count)
        said += " It was taken from " + NameOf(gaveUp) + ", which gets the old control.";
    Show(Status, said);
    dirty_ = true;
}

void BindingsMenu::Update() {
    if (capturing_ >= 0) {
        // Finish sets dirty_, so the new control's name appears in this same Update.
        if (std::optional<Control> c = InputBindings::Get().TakeCaptured()) Finish(*c);
    }
    if (dirty_) Refresh();
}

void BindingsMenu::Refresh() {
    dirty_ = false;
    Show(DeviceLabel,
         device_ == BindingDevice::Gamepad ? "Showing: Gamepad" : "Showing: Keyboard and mouse");
    const InputBindings& table = InputBindings::Get();
    for (int i = 0; i < InputBindings::kActions; ++i) {
        const InputBindings::Slots& slots = table.Of(static_cast<BoundAction>(i), device_);
        for (int s = 0; s < InputBindings::kSlots; ++s) {
            size_t at = static_cast<size_t>(i * InputBindings::kSlots + s);
            // A page with fewer labels than slots is drawn as far as its labels go.
            if (at >= SlotLabels.size()) continue;
            // With no capture, -1 turns into the largest size_t, which no slot index equals.
            Show(SlotLabels[at], at == static_cast<size_t>(capturing_)
                                     ? "..."
                                     : slots[static_cast<size_t>(s)].Label());
        }
    }
}

}  // namespace orvo
