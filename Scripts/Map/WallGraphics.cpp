#include "Scripts/Map/WallGraphics.h"

#include "Scripts/Map/DungeonManager.h"

namespace orvo {

// Each piece is switched off first and one match turns it on, so an empty requirement list leaves
// it hidden. For a wall at (3, 2), offset (1, 0) tests cell (2, 2).
void WallGraphics::ToggleStuff(const DungeonManager& dm, Vector2 cell) {
    for (const DungeonGraphicToggle& t : toggles) {
        GameObject* piece = t.toggle.get();
        if (!piece) continue;
        piece->SetActive(false);
        for (const Vector2& r : t.requirements) {
            if (dm.IsOccupied({cell.x - r.x, cell.y - r.y})) piece->SetActive(true);
        }
    }
}

}  // namespace orvo
