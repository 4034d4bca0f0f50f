#pragma once

#include <array>
#include <vector>

#include "Scripts/Map/GenerationMethods.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace orvo {

class NavMeshSurface;

// Lays out the dungeon of a gameplay screen on a grid of cells: a start room at cell (0, 0), a
// connected set of cells grown at random, a regular room on every cell but the first and the
// last, the end room on the last, a wall piece on every free cell beside the set, then the
// walkable surface over it all. Cell (x, y) stands x cells along world x and y cells along
// world z from StartingOrigin. Generates once, on its first frame.
class DungeonManager : public Component {
  public:
    GenerationMethods GenerationMethod = GenerationMethods::OPEN;
    Vector2 StartingOrigin{};
    float RoomLength = 10.0f;  // cell size along world z
    float RoomWidth = 10.0f;   // cell size along world x
    int HallwayMin = 6;        // shortest hallway, included
    int HallwayMax = 8;        // upper bound of hallway length, excluded
    // Occupied cells, in order of addition.
    std::vector<Vector2> Cells;
    // The start cell, then the end cell.
    std::vector<Vector2> SpecialCells;
    const Template* StartRoom = nullptr;
    const Template* EndRoom = nullptr;
    std::vector<const Template*> PossibleRegularRooms;
    std::vector<const Template*> PossibleWalls;
    // Carried for room shapes that span several cells; generation does not read them.
    std::vector<const Template*> PossibleDoubleRooms;
    std::vector<const Template*> PossibleQuadRooms;
    std::vector<const Template*> ItemRooms;
    // Everything the last generation placed: start room, regular rooms in cell order, end room,
    // walls in border order.
    std::vector<Ref<GameObject>> PlacedRooms;
    // Target size of the cell set.
    int RoomCount = 15;
    int QuadRooms = 1;
    int DoubRooms = 4;
    Ref<NavMeshSurface> navMesh;
    // A class-wide slot that nothing sets or reads.
    static inline DungeonManager* instance = nullptr;
    // Parent of every placed object, named "DungeonRoot".
    Ref<GameObject> Root;

    DungeonManager();

    void Start() override;

    // The steps of a generation. All are public so that controls, tools and tests can drive
    // them one at a time.
    void GenerateDungeon();
    void BuildDungeonButton();
    void PlaceItemRooms() {}
    void PlaceSpecialRooms() {}
    void PlaceRegRooms();
    Vector2 GetRandomAdjecentCell();
    void MarkHallway();
    void PlaceStartingRoom();
    void PlaceEndingRoom(Vector2 pos);
    void PlaceRoom(Vector2 pos);
    // Whether (x + 1, y), (x - 1, y), (x, y + 1) and (x, y - 1) are occupied, in that order.
    std::array<bool, 4> CheckAdjecentCells(Vector2 cell) const;
    // World position to cell coordinates; the origin is taken off after the division, so this
    // inverts CellToWorld only while StartingOrigin is (0, 0).
    Vector2 RoomToCell(Vector3 room) const;
    void FillBorder();
    void BakeNavmesh();

    // Where the room or wall of a cell stands.
    Vector3 CellToWorld(Vector2 cell) const;
    bool IsOccupied(Vector2 cell) const { return Contains(Cells, cell); }

  private:
    static bool Contains(const std::vector<Vector2>& list, Vector2 cell);
    // Instantiates `t` under Root at the world position of `cell` and records it.
    GameObject* Place(const Template* t, Vector2 cell, const char* what);
    void GrowCells();
    int HallwayLength();

    std::vector<Vector2> candidates_;
    std::vector<Vector2> border_;
};

}  // namespace orvo
