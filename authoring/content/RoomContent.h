#pragma once

#include <string>
#include <vector>

#include "authoring/content/ContentNode.h"
#include "authoring/content/PrimitiveModel.h"
#include "platform/core/Template.h"
#include "platform/math/Vector2.h"

namespace orvo {

// A kind of prop a room can hold: its look and, for props that block movement, the solid box
// that stops the player and cuts the walkable surface. Tall props fade while the player is near
// them, so that they never hide the player from the camera.
struct PropKind {
    std::string name;
    bool blocks = false;
    Vector3 colliderCenter{};
    Vector3 colliderSize{1, 1, 1};
    bool fade = false;
    std::vector<PrimitivePart> parts;
};

struct PropPlacement {
    PropKind kind;
    Vector3 position{};
    float yaw = 0.0f;  // degrees about the vertical axis
};

// One room laid out for one cell: a tiled floor over the whole cell (walkable, and hit by the
// mouse ray), decoration without colliders, and props.
struct RoomDesign {
    std::string name;
    Color floorColor{0.5f, 0.44f, 0.36f, 1};
    Color floorAccent{0.46f, 0.4f, 0.33f, 1};
    Color groutColor{0.2f, 0.18f, 0.16f, 1};
    std::vector<PrimitivePart> decor;
    std::vector<PropPlacement> props;
};

struct RoomTemplates {
    Vector2 cellSize{10, 10};
    const Template* startRoom = nullptr;
    const Template* endRoom = nullptr;
    std::vector<const Template*> regularRooms;
};

// Reads rooms.json: {"cellSize", "floorThickness", "propKinds", "startRoom", "endRoom",
// "regularRooms"}, checks that every room keeps its centre and the middle of each side free
// (the player starts on the centre of the start room, enemies cross from room to room through
// the sides, and rooms are turned, so every side is a way through), and registers one template
// per room.
class RoomContent {
  public:
    // Free distance kept around a room's centre and around the middle of each side.
    static constexpr float kCentreClearance = 1.2f;
    static constexpr float kPassageClearance = 1.5f;

    static RoomTemplates Load(const ContentNode& rooms);
    // Adds the room's floor, decoration and props under `room`.
    static void Build(GameObject& room, const RoomDesign& design, Vector2 cellSize,
                      float floorThickness);
};

}  // namespace orvo
