#pragma once

namespace orvo {

// Registers every menu screen with the scene manager, in build order: the splash at index 0,
// then the title at build index 1 (what Menu opens), character selection, results, shop,
// records, credits and the options backdrop. Needs the content loaded.
class MenuScreens {
  public:
    static void Register();
};

}  // namespace orvo
