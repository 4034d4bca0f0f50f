#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/input/InputBindings.h"
#include "platform/ui/Text.h"

namespace orvo {

// The options' key bindings page: every bindable action with its two controls, for keyboard and
// mouse or for the gamepad (a toggle switches). A slot's button opens a capture: the next key
// or button pressed on that device takes the slot. A control already serving another action of
// the same moment (the run, or the menus) moves there in exchange, and the page says so.
// "Reset to defaults" brings back the original controls. Every change is stored at once.
class BindingsMenu : public Component {
  public:
    // One label per slot, action by action: action i's slot s at i * kSlots + s.
    std::vector<Ref<Text>> SlotLabels;
    Ref<Text> DeviceLabel;
    Ref<Text> Status;
    // Shown names of the actions, in the order of BoundAction.
    std::vector<std::string> ActionNames;

    BindingsMenu();

    void OnDisable() override;
    void Update() override;
    void ToggleDevice();
    // A slot's button: `index` = action * kSlots + slot.
    void CaptureSlot(int index);
    void ResetToDefaults();

    BindingDevice device() const { return device_; }

  private:
    void Refresh();
    void Finish(Control c);
    std::string NameOf(BoundAction a) const;

    BindingDevice device_ = BindingDevice::KeyboardMouse;
    int capturing_ = -1;
    bool dirty_ = true;
};

}  // namespace orvo
