#pragma once

#include <string>
#include <vector>

#include "authoring/content/ContentNode.h"
#include "authoring/content/PrimitiveModel.h"
#include "platform/core/Template.h"
#include "platform/math/Vector2.h"

namespace orvo {

// A switchable piece of a wall piece and the cell offsets that switch it on.
struct WallToggleDesign {
    std::string name;
    std::vector<Vector2> requirements;
    std::vector<PrimitivePart> parts;
};

// A wall piece: a solid block filling its whole cell (so that the player and the enemies never
// leave the dungeon), its always-visible decoration and its switchable pieces.
struct WallDesign {
    std::string name;
    float height = 2.2f;
    Color color{0.16f, 0.17f, 0.2f, 1};
    std::vector<PrimitivePart> parts;
    std::vector<WallToggleDesign> toggles;
};

struct WallTemplates {
    Vector2 cellSize{10, 10};
    std::vector<const Template*> walls;
};

// Reads walls.json: {"cellSize", "walls"} and registers one template per wall piece, each with a
// WallGraphics listing its switchable pieces.
class WallContent {
  public:
    static WallTemplates Load(const ContentNode& walls);
    static void Build(GameObject& wall, const WallDesign& design, Vector2 cellSize);
};

}  // namespace orvo
