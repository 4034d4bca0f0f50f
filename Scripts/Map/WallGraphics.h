#pragma once

#include <vector>

#include "Scripts/Map/DungeonGraphicToggle.h"
#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

namespace orvo {

class DungeonManager;

// Dresses a wall piece once, when the generator places it: each optional piece (corner posts,
// torches, banners, rubble) is switched on exactly when a room stands where its offsets point.
class WallGraphics : public Component {
  public:
    // Evaluated in list order.
    std::vector<DungeonGraphicToggle> toggles;

    void ToggleStuff(const DungeonManager& dm, Vector2 cell);
};

}  // namespace orvo
