#pragma once

#include "support/ShippedContentFixture.h"

namespace orvo::test {

// The shipped content and services with a stand-in "Gameplay" screen in place of the dungeon: a
// square floor on the mouse-ray layer with its navigation surface, walled round or open, the
// chosen character, the camera over it, the HUD and the spawn director from content.
class StandInGameplayTest : public ShippedContentTest {
  protected:
    // Loads the content and the services with `character` chosen and registers the stand-in
    // screen, which is built at the next load of "Gameplay".
    static void PrepareGameplay(int character, float floorSide, bool walled);

  private:
    static void BuildScreen(float floorSide, bool walled);
};

}  // namespace orvo::test
