/*
 * Keeps the options labels in step with the settings service and passes slider changes back to it.
 * Each frame the label texts are put together in a stack buffer and handed to the small helpers
 * below, which write to a label only when its text differs. The volumes go the other way: enabling
 * the panel loads the stored values into the sliders, and a later slider change is written to the
 * service and applied.
 */
#include "Scripts/UI/OptionsMenu.h"

#include <charconv>

#include "Scripts/Singletons/AudioManager.h"
#include "Scripts/Singletons/PreferenceKeys.h"
#include "Scripts/Singletons/SettingsManager.h"
#include "platform/core/FloatChars.h"
#include "platform/prefs/PlayerPrefs.h"

namespace orvo {

namespace {

constexpr int kSliderSound = 3;

// Labels are rewritten every frame: only a changed text is assigned, into the label's own
// storage, so an open panel allocates nothing.
void Show(Ref<Text>& label, std::string_view text) {
    // An unset label is skipped, so a panel may leave out some of them.
    Text* t = label.get();
    if (t && t->text != text) t->text.assign(text);
}

void Show(Ref<Text>& label, std::string_view prefix, bool on) {
    char buffer[64];
    // Four bytes are held back from the prefix, so the state's two or three letters fit even after
    // a prefix cut at 60.
    size_t n = prefix.copy(buffer, sizeof buffer - 4);
    std::string_view state = on ? "ON" : "OFF";
    n += state.copy(buffer + n, 3);
    Show(label, std::string_view(buffer, n));
}

// Appends a number to `buffer` at `n`; floats in their shortest form (1920, not 1920.0).
template <class Number>
void AppendNumber(char* buffer, size_t size, size_t& n, Number value) {
    auto result = ToChars(buffer + n, buffer + size, value);
    // A number that does not fit leaves `n` unchanged, so the text ends before it.
    if (result.ec == std::errc()) n = static_cast<size_t>(result.ptr - buffer);
}

void Append(char* buffer, size_t size, size_t& n, std::string_view text) {
    // Text past the end of the buffer is cut, which keeps `n` at or below `size`.
    n += text.copy(buffer + n, size - n);
}

}  // namespace

OptionsMenu::OptionsMenu() {
    Expose("SoundSettingsUpdate", &OptionsMenu::SoundSettingsUpdate);
}

void OptionsMenu::OnEnable() {
    // The sliders show the volumes as last stored, not the service's fields.
    InitializingAudio = true;
    // The flag must be up before the first slider is set: a change event handled now would copy
    // sliders not yet loaded into the service's volumes.
    if (Slider* s = Master.get()) s->SetValue(PlayerPrefs::GetFloat(PreferenceKeys::MasterVol));
    if (Slider* s = SFX.get()) s->SetValue(PlayerPrefs::GetFloat(PreferenceKeys::SFXVol));
    if (Slider* s = Music.get()) s->SetValue(PlayerPrefs::GetFloat(PreferenceKeys::MusicVol));
    InitializingAudio = false;
}

void OptionsMenu::Update() {
    SettingsManager* settings = SettingsManager::instance();
    if (!settings) return;
    char buffer[96];
    constexpr size_t size = sizeof buffer;

    Vector2 res = settings->GetRes();
    size_t n = 0;
    Append(buffer, size, n, "Resolution: ");
    AppendNumber(buffer, size, n, res.x);
    Append(buffer, size, n, "x");
    AppendNumber(buffer, size, n, res.y);
    Show(Resolution, std::string_view(buffer, n));

    switch (settings->Aspect) {
        case 0:
            Show(Aspect, "Aspect: 16:9");
            break;
        case 1:
            Show(Aspect, "Aspect: 16:10");
            break;
        case 2:
            Show(Aspect, "Aspect: 4:3");
            break;
        // An index outside the known ones leaves the label's last text in place.
        default:
            break;
    }
    switch (settings->WindowMode) {
        case 0:
            Show(WindowMode, "Windowed");
            break;
        case 1:
            Show(WindowMode, "Fullscreen Window");
            break;
        case 2:
            Show(WindowMode, "Exclusive Fullscreen");
            break;
        default:
            break;
    }
    Show(VSync, "VSync: ", settings->VSync != 0);

    n = 0;
    Append(buffer, size, n, "FPS: ");
    // The setting is an index in steps of 30: 0 reads as 30, 1 as 60 and 3 as 120.
    AppendNumber(buffer, size, n, 30 + 30 * settings->FPS);
    Show(FPS, std::string_view(buffer, n));

    Show(Autofire, "Autofire: ", settings->Autofire);
    Show(AimInMove, "Face Move Direction (Gamepad): ", settings->AimWithMovement);
}

void OptionsMenu::SoundSettingsUpdate() {
    if (InitializingAudio) return;
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(kSliderSound);
    SettingsManager* settings = SettingsManager::instance();
    if (!settings) return;
    // All three volumes are taken whichever slider moved, and a missing slider leaves its volume
    // as it was. They must be set before the apply call below.
    if (Slider* s = Master.get()) settings->MasterVol = s->value();
    if (Slider* s = SFX.get()) settings->SFXVol = s->value();
    if (Slider* s = Music.get()) settings->MusicVol = s->value();
    settings->ApplyAudioSetting();
}

}  // namespace orvo
