#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/Text.h"

namespace orvo {

// The accessibility settings of the options' Accessibility page, each under a preference key of
// its own and in effect at once: the interface scale (75 % to 150 %) of the in-run display and,
// as far as the window holds them, of the menus, damage numbers on or off, reduced flashing
// (the hit flash and bright bursts toned down) and a colour-blind-friendly palette for the
// damage numbers and pickups. The defaults are the game as it always looked. None of them changes
// what happens in a run, only how it looks.
class AccessibilityOptions : public Component {
  public:
    static constexpr const char* kInterfaceScaleKey = "InterfaceScale";
    static constexpr const char* kDamageNumbersKey = "DamageNumbers";
    static constexpr const char* kReducedFlashingKey = "ReducedFlashing";
    static constexpr const char* kColourBlindKey = "ColourBlindPalette";
    static constexpr int kMinScale = 75;
    static constexpr int kMaxScale = 150;
    // The steps the toggle cycles through, in per cent.
    static constexpr int kScaleSteps[] = {75, 90, 100, 110, 125, 150};

    Ref<Text> InterfaceScaleLabel;
    Ref<Text> DamageNumbersLabel;
    Ref<Text> ReducedFlashingLabel;
    Ref<Text> ColourBlindLabel;

    AccessibilityOptions();

    // Keeps the labels in step with the stored values.
    void Update() override;
    void CycleInterfaceScale();
    void ToggleDamageNumbers();
    void ToggleReducedFlashing();
    void ToggleColourBlindPalette();

    // The interface scale in per cent; a stored value outside 75 to 150 is brought back into
    // range with a log line.
    static int InterfaceScalePercent();
    static float InterfaceScale() { return static_cast<float>(InterfaceScalePercent()) / 100.0f; }
    static bool DamageNumbersShown();
    static bool ReducedFlashing();
    static bool ColourBlindPalette();
    static void SetInterfaceScalePercent(int percent);
    static void SetDamageNumbersShown(bool on);
    static void SetReducedFlashing(bool on);
    static void SetColourBlindPalette(bool on);

    // Counts the palette's changes, so that coloured parts notice one without reading the
    // preferences every frame.
    static int paletteChanges() { return paletteChanges_; }

    // A damage number's colour as the settings show it: today's colour, or its colour-blind
    // counterpart, made invisible when damage numbers are off.
    static Color DamageNumberColor(Color today);
    // The hit flash's colour (red, or a softer red with reduced flashing).
    static Color HitFlashColor();
    // How much of a burst's brightness shows (1, or less with reduced flashing).
    static float BurstStrength();

  private:
    static void Show(Ref<Text>& label, const std::string& text);

    int shown_ = -1;
    static inline int paletteChanges_ = 0;
};

}  // namespace orvo
