#include "Scripts/UI/OptionsMenu.h"

namespace orvo {

// Filling the sliders and labels is being built together with the settings service.
void OptionsMenu::OnEnable() {}
void OptionsMenu::Update() {}
void OptionsMenu::SoundSettingsUpdate() {}

}  // namespace orvo
