#include "Scripts/Singletons/SettingsManager.h"

namespace orvo {

// Loading, saving and applying are being built; until then the service keeps its constructor
// values and the toggles only change the fields.
void SettingsManager::Start() {}
void SettingsManager::Update() {}
void SettingsManager::OnDisable() {}
void SettingsManager::LoadSettings() {}
void SettingsManager::SaveSettings() {}
void SettingsManager::ApplyGraphicsSettings() {}
void SettingsManager::ApplyAudioSetting() {}

Vector2 SettingsManager::GetRes() const {
    const std::array<Vector2, 6>* table = nullptr;
    switch (Aspect) {
        case 0:
            table = &aspect16by9Resolutions;
            break;
        case 1:
            table = &aspect16by10Resolutions;
            break;
        case 2:
            table = &aspect4by3Resolutions;
            break;
        default:
            return {1600, 900};
    }
    return (*table)[static_cast<size_t>(Resolution) % table->size()];
}

void SettingsManager::ToggleWindowMode() {
    WindowMode = (WindowMode + 1) % 3;
}
void SettingsManager::ToggleFPS() {
    FPS = (FPS + 1) % 2;
}
void SettingsManager::ToggleVSYNC() {
    VSync = (VSync + 1) % 2;
}
void SettingsManager::ToggleResolution() {
    Resolution = (Resolution + 1) % PossibleResolutions;
}
void SettingsManager::ToggleAspectRatio() {
    Aspect = (Aspect + 1) % 3;
}

}  // namespace orvo
