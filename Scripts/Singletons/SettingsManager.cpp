#include "Scripts/Singletons/SettingsManager.h"

#include "Scripts/Singletons/PreferenceKeys.h"

#include <cmath>
#include <cstdint>

#include "Scripts/Singletons/UIManager.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Screen.h"
#include "platform/math/Mathf.h"
#include "platform/prefs/PlayerPrefs.h"

namespace orvo {

namespace {

constexpr const char* kSavedMarker = "Saved";
constexpr float kWebMasterVolume = 0.5f;

void Warn(std::string_view key, const std::string& value, const std::string& used) {
    Debug::LogWarning("preferences " + PlayerPrefs::filePath() + ": " + std::string(key) + " " +
                      value + " is out of range; using " + used);
}

// Brings a hand-edited or damaged integer back into [lo, hi], with a log line.
void ClampInt(std::string_view key, int& value, int lo, int hi) {
    int clamped = Mathf::Clamp(value, lo, hi);
    if (clamped == value) return;
    Warn(key, std::to_string(value), std::to_string(clamped));
    value = clamped;
}

void ClampVolume(std::string_view key, float& value) {
    float clamped = std::isfinite(value) ? Mathf::Clamp01(value) : 1.0f;
    if (clamped == value) return;
    Warn(key, std::to_string(value), std::to_string(clamped));
    value = clamped;
}

void MissingValue(std::string_view key, const std::string& used) {
    Debug::LogWarning("preferences " + PlayerPrefs::filePath() + ": " + std::string(key) +
                      " is missing or unreadable; using its first-start value " + used);
}

int StoredInt(std::string_view key, int firstStart) {
    int value = 0;
    if (PlayerPrefs::TryGetInt(key, value)) return value;
    MissingValue(key, std::to_string(firstStart));
    return firstStart;
}

float StoredFloat(std::string_view key, float firstStart) {
    float value = 0.0f;
    if (PlayerPrefs::TryGetFloat(key, value)) return value;
    MissingValue(key, std::to_string(firstStart));
    return firstStart;
}

}  // namespace

SettingsManager::SettingsManager() {
    Expose("LoadSettings", &SettingsManager::LoadSettings);
    Expose("SaveSettings", &SettingsManager::SaveSettings);
    Expose("ApplyGraphicsSettings", &SettingsManager::ApplyGraphicsSettings);
    Expose("ApplyAudioSetting", &SettingsManager::ApplyAudioSetting);
    Expose("ToggleWindowMode", &SettingsManager::ToggleWindowMode);
    Expose("ToggleFPS", &SettingsManager::ToggleFPS);
    Expose("ToggleVSYNC", &SettingsManager::ToggleVSYNC);
    Expose("ToggleResolution", &SettingsManager::ToggleResolution);
    Expose("ToggleAspectRatio", &SettingsManager::ToggleAspectRatio);
}

void SettingsManager::Start() {
    LoadSettings();
    ApplyAudioSetting();
    ApplyGraphicsSettings();
}

void SettingsManager::Update() {
    // Volumes follow the sliders at once while the options are open.
    if (UIManager::CurrentState() == MenuState::OPTIONS) ApplyAudioSetting();
}

void SettingsManager::OnDisable() {
    if (loaded_) SaveSettings();
}

void SettingsManager::LoadSettings() {
    loaded_ = true;
    if (PlayerPrefs::GetString(PreferenceKeys::SavedSettings).empty()) {
        SetFirstStartValues();
        SaveSettings();
        return;
    }
    // A value that is missing or unreadable (a deleted or damaged line) takes its first-start
    // value rather than 0, which would mute a volume or turn a control off for good.
    SetFirstStartValues();
    Resolution = StoredInt(PreferenceKeys::Resolution, Resolution);
    Aspect = StoredInt(PreferenceKeys::Aspect, Aspect);
    WindowMode = StoredInt(PreferenceKeys::WindowMode, WindowMode);
    VSync = StoredInt(PreferenceKeys::VSync, VSync);
    FPS = StoredInt(PreferenceKeys::FPS, FPS);
    MasterVol = StoredFloat(PreferenceKeys::MasterVol, MasterVol);
    SFXVol = StoredFloat(PreferenceKeys::SFXVol, SFXVol);
    MusicVol = StoredFloat(PreferenceKeys::MusicVol, MusicVol);
    Autofire = intToBool(StoredInt(PreferenceKeys::Autofire, boolToInt(Autofire)));
    AimWithMovement = intToBool(StoredInt(PreferenceKeys::AimWithMove, boolToInt(AimWithMovement)));
    ClampDamagedValues();
}

void SettingsManager::SetFirstStartValues() {
    WindowMode = 0;
    VSync = 0;
    Resolution = 0;
    Aspect = 0;
    FPS = 1;
    SFXVol = 1.0f;
    MusicVol = 1.0f;
    MasterVol = Application::isWebPlayer() ? kWebMasterVolume : 1.0f;
    AimWithMovement = true;
    Autofire = true;
}

// Values no option produces and that would break the window or the mixer: a negative
// resolution index; a negative frame-rate index (a cap of 0 or below would lift the cap) or one
// so large that 30 + 30 x FPS overflows (held at 99, 3,000 frames a second); a negative vertical
// sync interval or one above 2 (every third refresh or slower makes the game crawl); volumes
// outside 0 to 1 (5 would play at +80 dB). A stored FPS 2 or VSync 2 is kept: a 90 fps cap and
// every second refresh are what the formulas give, and both work. An aspect or window mode out
// of range is absorbed by the rules themselves.
void SettingsManager::ClampDamagedValues() {
    ClampInt(PreferenceKeys::Resolution, Resolution, 0, 2147483647);
    ClampInt(PreferenceKeys::FPS, FPS, 0, 99);
    ClampInt(PreferenceKeys::VSync, VSync, 0, 2);
    ClampVolume(PreferenceKeys::MasterVol, MasterVol);
    ClampVolume(PreferenceKeys::SFXVol, SFXVol);
    ClampVolume(PreferenceKeys::MusicVol, MusicVol);
}

void SettingsManager::SaveSettings() {
    PlayerPrefs::SetInt(PreferenceKeys::Resolution, Resolution);
    PlayerPrefs::SetInt(PreferenceKeys::Aspect, Aspect);
    PlayerPrefs::SetInt(PreferenceKeys::WindowMode, WindowMode);
    PlayerPrefs::SetInt(PreferenceKeys::VSync, VSync);
    PlayerPrefs::SetInt(PreferenceKeys::FPS, FPS);
    PlayerPrefs::SetFloat(PreferenceKeys::MasterVol, MasterVol);
    PlayerPrefs::SetFloat(PreferenceKeys::SFXVol, SFXVol);
    PlayerPrefs::SetFloat(PreferenceKeys::MusicVol, MusicVol);
    PlayerPrefs::SetInt(PreferenceKeys::Autofire, boolToInt(Autofire));
    PlayerPrefs::SetInt(PreferenceKeys::AimWithMove, boolToInt(AimWithMovement));
    PlayerPrefs::SetString(PreferenceKeys::SavedSettings, kSavedMarker);
}

void SettingsManager::ApplyGraphicsSettings() {
    const bool web = Application::isWebPlayer();
    FullScreenMode mode = FullScreenMode::Windowed;
    if (web) {
        WindowMode = 0;
        Resolution = 0;
        Aspect = 1;
    } else if (WindowMode == 1) {
        mode = FullScreenMode::FullScreenWindow;
    } else if (WindowMode == 2) {
        mode = FullScreenMode::ExclusiveFullScreen;
    }
    Vector2 res = GetRes();
    if (!web) Screen::SetResolution(Mathf::RoundToInt(res.x), Mathf::RoundToInt(res.y), mode);
    Screen::SetTargetFrameRate(30 + 30 * FPS);
    Screen::SetVSyncCount(VSync);
    SaveSettings();
}

float SettingsManager::VolumeToDecibels(float volume) {
    if (!(volume > 0.0f)) return AudioMixer::kSilenceDb;
    // Above full level the group stays at full level rather than amplifying.
    float v = volume < 1.0f ? volume : 1.0f;
    return 20.0f * v - 20.0f;
}

void SettingsManager::ApplyAudioSetting() {
    AudioMixer::SetFloat("MasterVol", VolumeToDecibels(MasterVol));
    AudioMixer::SetFloat("MusicVol", VolumeToDecibels(MusicVol));
    AudioMixer::SetFloat("SFXVol", VolumeToDecibels(SFXVol));
}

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

namespace {

// (value + 1) modulo `cycle`, taken in 64 bits so that a hand-edited largest integer does not
// overflow; the result is the same as in 32 bits for every other value.
int NextInCycle(int value, int cycle) {
    return static_cast<int>((static_cast<int64_t>(value) + 1) % cycle);
}

}  // namespace

void SettingsManager::ToggleWindowMode() {
    WindowMode = NextInCycle(WindowMode, 3);
}
void SettingsManager::ToggleFPS() {
    FPS = NextInCycle(FPS, 2);
}
void SettingsManager::ToggleVSYNC() {
    VSync = NextInCycle(VSync, 2);
}
void SettingsManager::ToggleResolution() {
    // A cycle length below 1 would divide by zero; the table's length stands in for it.
    int cycle = PossibleResolutions > 0 ? PossibleResolutions
                                        : static_cast<int>(aspect16by9Resolutions.size());
    Resolution = NextInCycle(Resolution, cycle);
}
void SettingsManager::ToggleAspectRatio() {
    Aspect = NextInCycle(Aspect, 3);
}

}  // namespace orvo
