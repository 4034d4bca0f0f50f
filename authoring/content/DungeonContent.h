#pragma once

#include "Scripts/Map/GenerationMethods.h"
#include "authoring/content/ContentNode.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/navigation/NavMeshBuildSettings.h"

namespace orvo {

class DungeonManager;

// The generator's authored values, from the "generator" object of dungeon.json.
struct DungeonSettings {
    GenerationMethods GenerationMethod = GenerationMethods::OPEN;
    Vector2 StartingOrigin{};
    float RoomLength = 10.0f;
    float RoomWidth = 10.0f;
    int HallwayMin = 6;
    int HallwayMax = 8;
    int RoomCount = 15;
    int QuadRooms = 1;
    int DoubRooms = 4;
};

// How the gameplay screen is lit and seen: camera, sun, ambient light and the fog that hides the
// void beyond the walls.
struct DungeonLook {
    Vector3 cameraOffset{0, 14, 10};
    Vector3 cameraRotation{55, 180, 0};
    float fieldOfView = 55.0f;
    Color background{0.03f, 0.03f, 0.05f, 1};
    Vector3 lightRotation{50, -30, 0};
    float lightIntensity = 1.0f;
    Color lightColor{1.0f, 0.92f, 0.8f, 1};
    Color ambient{0.3f, 0.3f, 0.36f, 1};
    bool fog = true;
    Color fogColor{0.03f, 0.03f, 0.05f, 1};
    float fogStart = 22.0f;
    float fogEnd = 48.0f;
};

struct DungeonContentData {
    DungeonSettings generator;
    NavMeshBuildSettings navigation;
    DungeonLook look;
};

// Reads dungeon.json: {"generator", "navigation", "look"}.
class DungeonContent {
  public:
    static DungeonContentData Read(const ContentNode& dungeon);
    static NavMeshBuildSettings ReadNavigation(const ContentNode& navigation);
    // Copies the generator's values onto a DungeonManager.
    static void Apply(const DungeonSettings& settings, DungeonManager& dm);
};

}  // namespace orvo
