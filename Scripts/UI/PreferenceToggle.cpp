/*
 * Reads and flips an on/off value in the preference store; the label is derived from the store, so
 * a change made elsewhere shows at the next update.
 */
#include "Scripts/UI/PreferenceToggle.h"

#include "Scripts/Singletons/AudioManager.h"
#include "Scripts/UIFunctionality.h"
#include "platform/prefs/PlayerPrefs.h"

namespace orvo {

PreferenceToggle::PreferenceToggle() {
    Expose("Toggle", &PreferenceToggle::Toggle);
}

bool PreferenceToggle::Enabled(const char* key, bool defaultOn) {
    return PlayerPrefs::GetInt(key, defaultOn ? 1 : 0) != 0;
}

void PreferenceToggle::Toggle() {
    UIFunctionality::Click();
    PlayerPrefs::SetInt(Key, Enabled(Key.c_str(), DefaultOn) ? 0 : 1);
    Update();
}

void PreferenceToggle::Update() {
    Text* label = Label.get();
    if (!label) return;
    // The last letter of the shown text tells its state: "ON" ends in N, "OFF" in F.
    const bool on = Enabled(Key.c_str(), DefaultOn);
    // Built and assigned only on a change, so an open panel allocates nothing.
    if (!shown_.empty() && (shown_.back() == 'N') == on && label->text == shown_) return;
    shown_ = Caption + (on ? ": ON" : ": OFF");
    label->text = shown_;
}

}  // namespace orvo
