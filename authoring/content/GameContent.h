#pragma once

#include <string>

#include "authoring/content/ScreenContent.h"
#include "authoring/content/ShopContent.h"
#include "authoring/screens/GameplayScreen.h"
#include "authoring/screens/SandboxScreen.h"
#include "authoring/screens/ServiceBuilder.h"

namespace orvo {

// Loads every content file of a content folder into the content library and keeps the screen
// layouts. Throws ContentError listing every problem found (file, field, fault).
class GameContent {
  public:
    // The content folder beside the executable or in the installed data folder; empty when
    // neither exists.
    static std::string DefaultFolder();
    // Loads once per process; a second call with the same folder does nothing.
    static void Load(const std::string& folder);
    static bool loaded() { return loaded_; }
    static const SandboxLayout& sandbox() { return sandbox_; }
    static const RunPanelStyle& runPanels() { return runPanels_; }
    // Texts, styles and credits of the menu screens.
    static const ScreenTexts& screens() { return screens_; }
    // The skill point shop's offers and price curve.
    static const ShopCatalogue& shop() { return shop_; }
    static const GameplayLayout& gameplay() { return gameplay_; }
    // Forgets everything loaded (tests).
    static void Unload();

  private:
    static inline bool loaded_ = false;
    static inline SandboxLayout sandbox_{};
    static inline RunPanelStyle runPanels_{};
    static inline ScreenTexts screens_{};
    static inline ShopCatalogue shop_{};
    static inline GameplayLayout gameplay_{};
};

}  // namespace orvo
