/*
 * Compares a remembered change count with the options' counter, so the material is rewritten only
 * on activation or after a change.
 */
#include "Scripts/Misc/PaletteColor.h"

#include "Scripts/UI/AccessibilityOptions.h"

namespace orvo {

void PaletteColor::Update() {
    if (appliedChanges_ != AccessibilityOptions::paletteChanges()) Apply();
}

void PaletteColor::Apply() {
    appliedChanges_ = AccessibilityOptions::paletteChanges();
    MeshRenderer* r = renderer_.get();
    if (!r) return;
    Color c = AccessibilityOptions::ColourBlindPalette() ? colourBlind_ : usual_;
    // Keeps the material's current alpha; only the hue switches.
    c.a = r->material().color.a;
    r->material().color = c;
}

}  // namespace orvo
