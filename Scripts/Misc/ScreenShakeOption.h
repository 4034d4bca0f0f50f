#pragma once

#include "Scripts/Singletons/PreferenceKeys.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace orvo {

// Whether the camera shakes when the player is hit: the "Screen Shake: ON/OFF" toggle of the
// options panel and the preference behind it, kept in the preference store under its own key.
// On unless turned off; a stored value other than 0 reads as on.
class ScreenShakeOption : public Component {
  public:
    static constexpr const char* kKey = PreferenceKeys::ScreenShake;

    Ref<Text> Label;

    ScreenShakeOption();

    // Keeps the label in step with the stored value.
    void Update() override;
    // Bound to the toggle: flips the stored value, with the menu click.
    void ToggleScreenShake();

    static bool Enabled();
    static void SetEnabled(bool on);
};

}  // namespace orvo
