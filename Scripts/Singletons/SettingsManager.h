#pragma once

#include <array>

#include "Scripts/Singletons/Singleton.h"
#include "platform/audio/AudioMixer.h"
#include "platform/math/Vector2.h"

namespace orvo {

// The settings service: display, sound and control settings, kept in the preference store and
// applied to the window and the mixer. The control settings are read live by the player
// controller; the options panel's toggles change the fields and apply them on request.
class SettingsManager : public Singleton<SettingsManager> {
  public:
    std::array<Vector2, 6> aspect16by9Resolutions{
        {{1280, 720}, {1366, 768}, {1600, 900}, {1920, 1080}, {2560, 1152}, {3840, 2160}}};
    std::array<Vector2, 6> aspect16by10Resolutions{
        {{1280, 800}, {1440, 900}, {1600, 1000}, {1920, 1200}, {2560, 1600}, {3840, 2400}}};
    std::array<Vector2, 6> aspect4by3Resolutions{
        {{1280, 960}, {1366, 1080}, {1600, 1200}, {1920, 1440}, {2560, 1536}, {3840, 2304}}};
    int PossibleResolutions = 6;
    int Resolution = 2;
    int Aspect = 0;
    int WindowMode = 0;
    int VSync = 0;
    int FPS = 1;
    float MasterVol = 1.0f;
    float SFXVol = 1.0f;
    float MusicVol = 1.0f;
    // The platform has one mixer (its levels are static); the field only names it.
    AudioMixer* theMixer = nullptr;
    bool AimWithMovement = false;
    bool Autofire = false;

    SettingsManager();

    void Start() override;
    void Update() override;
    void OnDisable() override;

    void LoadSettings();
    void SaveSettings();
    void ApplyGraphicsSettings();
    void ApplyAudioSetting();
    Vector2 GetRes() const;

    // Advance one setting to its next value; nothing is applied or saved.
    void ToggleWindowMode();
    void ToggleFPS();
    void ToggleVSYNC();
    void ToggleResolution();
    void ToggleAspectRatio();

    static bool intToBool(int value) { return value != 0; }
    static int boolToInt(bool value) { return value ? 1 : 0; }
    // The mixer level for a volume: 20 x volume - 20 dB above 0, silence at 0 and below.
    static float VolumeToDecibels(float volume);

  private:
    void SetFirstStartValues();
    void ClampDamagedValues();

    // Only the instance that loaded the settings stores them at its deactivation: a duplicate
    // removed at its creation would otherwise replace them with its constructor values.
    bool loaded_ = false;
};

}  // namespace orvo
