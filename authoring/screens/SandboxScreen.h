#pragma once

#include <string>
#include <vector>

#include "Scripts/Entity/EntityStats.h"
#include "authoring/content/ContentNode.h"
#include "authoring/content/PrimitiveModel.h"
#include "authoring/screens/HudBuilder.h"

namespace orvo {

// The sandbox: a place to try the player by hand (not one of the game's screens). A floor on
// the mouse-ray layer, a few walls, the camera looking down at the chosen character, stationary
// targets that take hits and stand up again, the HUD, and the tool keys of SandboxControls.
struct SandboxLayout {
    struct Block {
        Vector3 position;
        Vector3 size;
        Color color;
    };
    struct Target {
        Vector3 position;
        EntityStats stats;
        std::vector<PrimitivePart> parts;
        float radius = 0.6f;
        float height = 2.0f;
    };
    Vector2 floorSize{40, 40};
    Color floorColor{0.22f, 0.24f, 0.28f, 1};
    std::vector<Block> walls;
    std::vector<Target> targets;
    Vector3 cameraOffset{0, 13, 9};
    Vector3 cameraRotation{55, 180, 0};
    float fieldOfView = 55.0f;
    Vector3 lightRotation{50, -30, 0};
    float lightIntensity = 1.0f;
    std::string help;
    HudLayout hud;
};

class SandboxScreen {
  public:
    static constexpr const char* kName = "Sandbox";

    static SandboxLayout Read(const ContentNode& sandbox, const ContentNode& hud);
    static void Build(const SandboxLayout& layout);
};

}  // namespace orvo
