#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace orvo {

// The options panel: shows the settings service's values as labels and edits the three volumes
// with sliders. The buttons that cycle and apply the other values are bound to the screen
// navigation's actions.
class OptionsMenu : public Component {
  public:
    Ref<Text> Resolution;
    Ref<Text> WindowMode;
    Ref<Text> Aspect;
    Ref<Text> VSync;
    Ref<Text> FPS;
    Ref<Slider> Master;
    Ref<Slider> SFX;
    Ref<Slider> Music;
    Ref<Text> Autofire;
    Ref<Text> AimInMove;
    bool InitializingAudio = false;

    OptionsMenu();

    void OnEnable() override;
    void Update() override;
    // Bound to the value-changed event of the three sliders.
    void SoundSettingsUpdate();
};

}  // namespace orvo
