/*
 * Keeps each setting in the preference store alone, so the readers and the page's buttons see the
 * same value with no copy to refresh. A button handler writes the flipped or next value and calls
 * Update, which rewrites the labels if the stored values differ from those last shown. The colour
 * and brightness helpers read the settings at every call, so a caller that keeps a colour must
 * watch paletteChanges to learn that the palette was set.
 */
#include "Scripts/UI/AccessibilityOptions.h"

#include <cmath>

#include "Scripts/Singletons/AudioManager.h"
#include "Scripts/UIFunctionality.h"
#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"

namespace orvo {

namespace {

// Hit flash and bursts with reduced flashing: a share of their usual brightness.
constexpr float kReducedBurst = 0.35f;
constexpr Color kSoftFlash{1.0f, 0.62f, 0.62f, 1.0f};

// Compares within 0.01 per channel and leaves out alpha, so a faded number still finds its pair.
bool Same(Color a, Color b) {
    return std::fabs(a.r - b.r) < 0.01f && std::fabs(a.g - b.g) < 0.01f &&
           std::fabs(a.b - b.b) < 0.01f;
}

// Today's damage-number colours and their colour-blind-friendly counterparts (Okabe-Ito):
// hits on enemies, hits on the player, the skill points' label and critical hits.
struct Swap {
    Color today;
    Color colourBlind;
};
constexpr Swap kSwaps[] = {
    {{0.0f, 1.0f, 1.0f, 1.0f}, {0.34f, 0.71f, 0.91f, 1.0f}},  // cyan -> sky blue
    {{1.0f, 0.0f, 0.0f, 1.0f}, {0.90f, 0.62f, 0.0f, 1.0f}},   // red -> orange
    {{0.0f, 1.0f, 0.5f, 1.0f}, {0.80f, 0.47f, 0.65f, 1.0f}},  // green -> reddish purple
    {{1.0f, 1.0f, 1.0f, 1.0f}, {0.94f, 0.89f, 0.26f, 1.0f}},  // white -> yellow
};

bool Flag(const char* key, int fallback) {
    return PlayerPrefs::GetInt(key, fallback) != 0;
}

}  // namespace

AccessibilityOptions::AccessibilityOptions() {
    Expose("CycleInterfaceScale", &AccessibilityOptions::CycleInterfaceScale);
    Expose("ToggleDamageNumbers", &AccessibilityOptions::ToggleDamageNumbers);
    Expose("ToggleReducedFlashing", &AccessibilityOptions::ToggleReducedFlashing);
    Expose("ToggleColourBlindPalette", &AccessibilityOptions::ToggleColourBlindPalette);
}

int AccessibilityOptions::InterfaceScalePercent() {
    int stored = PlayerPrefs::GetInt(kInterfaceScaleKey, 100);
    if (stored >= kMinScale && stored <= kMaxScale) return stored;
    int kept = stored < kMinScale ? kMinScale : kMaxScale;
    Debug::LogWarning(std::string("Preferences: ") + kInterfaceScaleKey + " " +
                      std::to_string(stored) + " is outside 75 to 150; using " +
                      std::to_string(kept));
    // Storing the corrected value makes the next read pass the range check, so the warning is not
    // logged again on every Update. A stored 200 becomes 150, a stored 40 becomes 75.
    PlayerPrefs::SetInt(kInterfaceScaleKey, kept);
    return kept;
}

bool AccessibilityOptions::DamageNumbersShown() {
    return Flag(kDamageNumbersKey, 1);
}
bool AccessibilityOptions::ReducedFlashing() {
    return Flag(kReducedFlashingKey, 0);
}
bool AccessibilityOptions::ColourBlindPalette() {
    return Flag(kColourBlindKey, 0);
}
void AccessibilityOptions::SetInterfaceScalePercent(int percent) {
    // No range check here: a value outside the limits is corrected by the next
    // InterfaceScalePercent.
    PlayerPrefs::SetInt(kInterfaceScaleKey, percent);
}
void AccessibilityOptions::SetDamageNumbersShown(bool on) {
    PlayerPrefs::SetInt(kDamageNumbersKey, on ? 1 : 0);
}
void AccessibilityOptions::SetReducedFlashing(bool on) {
    PlayerPrefs::SetInt(kReducedFlashingKey, on ? 1 : 0);
}
void AccessibilityOptions::SetColourBlindPalette(bool on) {
    PlayerPrefs::SetInt(kColourBlindKey, on ? 1 : 0);
    // Counts each call, even one that stores the value already held.
    ++paletteChanges_;
}

Color AccessibilityOptions::DamageNumberColor(Color today) {
    Color c = today;
    if (ColourBlindPalette()) {
        // Each pair is tested against today's colour and not against c, so a colour just replaced
        // cannot be replaced again; a colour in no pair passes unchanged.
        for (const Swap& s : kSwaps) {
            if (Same(today, s.today)) c = s.colourBlind;
        }
    }
    // Only alpha goes to zero, so this hides the number whichever palette is on.
    if (!DamageNumbersShown()) c.a = 0.0f;
    return c;
}

Color AccessibilityOptions::HitFlashColor() {
    return ReducedFlashing() ? kSoftFlash : Color::red();
}

float AccessibilityOptions::BurstStrength() {
    return ReducedFlashing() ? kReducedBurst : 1.0f;
}

void AccessibilityOptions::CycleInterfaceScale() {
    UIFunctionality::Click();
    int now = InterfaceScalePercent();
    // Starts at the smallest step so that a scale with none above it wraps round: 100 goes to 110,
    // 150 to 75. An in-between value such as 105 moves up to 110.
    int next = kScaleSteps[0];
    for (int step : kScaleSteps) {
        if (step > now) {
            next = step;
            break;
        }
    }
    SetInterfaceScalePercent(next);
    Update();
}

void AccessibilityOptions::ToggleDamageNumbers() {
    UIFunctionality::Click();
    SetDamageNumbersShown(!DamageNumbersShown());
    Update();
}

void AccessibilityOptions::ToggleReducedFlashing() {
    UIFunctionality::Click();
    SetReducedFlashing(!ReducedFlashing());
    Update();
}

void AccessibilityOptions::ToggleColourBlindPalette() {
    UIFunctionality::Click();
    SetColourBlindPalette(!ColourBlindPalette());
    Update();
}

void AccessibilityOptions::Show(Ref<Text>& label, const std::string& text) {
    if (Text* t = label.get()) t->text = text;
}

void AccessibilityOptions::Update() {
    // With no label assigned, Update does not read the preferences at all.
    if (!InterfaceScaleLabel && !DamageNumbersLabel && !ReducedFlashingLabel && !ColourBlindLabel)
        return;
    // The labels are written again only when a value changed: an open page allocates nothing.
    int shown = InterfaceScalePercent() << 3 | (DamageNumbersShown() ? 4 : 0) |
                (ReducedFlashing() ? 2 : 0) | (ColourBlindPalette() ? 1 : 0);
    // The scale sits above three flag bits, so a change in any setting changes the number: 100 per
    // cent with only damage numbers on is 100 x 8 + 4 = 804. It is never negative, so the initial
    // -1 forces the first write.
    if (shown == shown_) return;
    shown_ = shown;
    Show(InterfaceScaleLabel, "Interface Scale: " + std::to_string(InterfaceScalePercent()) + "%");
    Show(DamageNumbersLabel, DamageNumbersShown() ? "Damage Numbers: ON" : "Damage Numbers: OFF");
    Show(ReducedFlashingLabel,
         ReducedFlashing() ? "Reduced Flashing: ON" : "Reduced Flashing: OFF");
    Show(ColourBlindLabel,
         ColourBlindPalette() ? "Colour-blind Palette: ON" : "Colour-blind Palette: OFF");
}

}  // namespace orvo
