/*
 * Keeps the screen shake setting as an integer preference and mirrors it in a label. A toggle
 * plays the click sound, stores the opposite value and refreshes the label through Update.
 */
#include "Scripts/Misc/ScreenShakeOption.h"

#include "Scripts/Singletons/AudioManager.h"
#include "Scripts/UIFunctionality.h"
#include "platform/prefs/PlayerPrefs.h"

namespace orvo {

ScreenShakeOption::ScreenShakeOption() {
    Expose("ToggleScreenShake", &ScreenShakeOption::ToggleScreenShake);
}

bool ScreenShakeOption::Enabled() {
    // A missing key reads as 1, so the setting is on until it is first switched off.
    return PlayerPrefs::GetInt(kKey, 1) != 0;
}

void ScreenShakeOption::SetEnabled(bool on) {
    PlayerPrefs::SetInt(kKey, on ? 1 : 0);
}

void ScreenShakeOption::ToggleScreenShake() {
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySound(UIFunctionality::kClickSound);
    }
    SetEnabled(!Enabled());
    Update();
}

void ScreenShakeOption::Update() {
    Text* label = Label.get();
    if (!label) return;
    std::string_view shown = Enabled() ? "Screen Shake: ON" : "Screen Shake: OFF";
    // Assigned only on a change, so an open panel allocates nothing.
    if (label->text != shown) label->text.assign(shown);
}

}  // namespace orvo
