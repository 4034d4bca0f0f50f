#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace orvo {

// An on/off choice of the options kept in the preference store under a key of its own: its button
// reads "<Caption>: ON" or "<Caption>: OFF" and a press flips the stored value, with the menu
// click. A stored value other than 0 reads as on; no stored value reads as `DefaultOn`.
class PreferenceToggle : public Component {
  public:
    std::string Key;
    std::string Caption;
    bool DefaultOn = false;
    Ref<Text> Label;

    PreferenceToggle();

    // Keeps the label in step with the stored value.
    void Update() override;
    // Bound to the button.
    void Toggle();

    static bool Enabled(const char* key, bool defaultOn);

  private:
    std::string shown_;
};

}  // namespace orvo
