#include "Scripts/Map/DungeonManager.h"

#include <string>

#include "Scripts/Map/WallGraphics.h"
#include "Scripts/Singletons/PlayerData.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/navigation/NavMeshSurface.h"

namespace orvo {

namespace {

// The four side neighbours, in the order every scan of the grid visits them.
constexpr Vector2 kSides[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

}  // namespace

DungeonManager::DungeonManager() {
    Expose("BuildDungeonButton", &DungeonManager::BuildDungeonButton);
    Expose("PlaceItemRooms", &DungeonManager::PlaceItemRooms);
    Expose("PlaceSpecialRooms", &DungeonManager::PlaceSpecialRooms);
    Expose("PlaceRegRooms", &DungeonManager::PlaceRegRooms);
}

void DungeonManager::Start() {
    GenerateDungeon();
}

void DungeonManager::BuildDungeonButton() {
    GenerateDungeon();
}

void DungeonManager::GenerateDungeon() {
    for (Ref<GameObject>& placed : PlacedRooms) {
        if (GameObject* o = placed.get()) Destroy(*o);
    }
    PlacedRooms.clear();
    Cells.clear();
    SpecialCells.clear();
    // A root of an earlier generation stays in the scene, empty.
    GameObject& root = CreateGameObject("DungeonRoot");
    root.transform().SetPosition(Vector3::zero());
    Root = Ref<GameObject>(root);

    PlaceStartingRoom();
    PlayerData* data = PlayerData::instance();
    if (GameObject* player = data ? data->PlayerObject.get() : nullptr) {
        player->transform().SetPosition({StartingOrigin.x, 0.0f, StartingOrigin.y});
    }
    GrowCells();
    PlaceRegRooms();
    PlaceEndingRoom(Cells.back());
    FillBorder();
    BakeNavmesh();
}

void DungeonManager::GrowCells() {
    if (GenerationMethod == GenerationMethods::HALLWAYS) {
        while (static_cast<int>(Cells.size()) < RoomCount - 1) MarkHallway();
        return;
    }
    while (static_cast<int>(Cells.size()) < RoomCount - 1) Cells.push_back(GetRandomAdjecentCell());
}

bool DungeonManager::Contains(const std::vector<Vector2>& list, Vector2 cell) {
    for (const Vector2& c : list) {
        if (c == cell) return true;
    }
    return false;
}

Vector3 DungeonManager::CellToWorld(Vector2 cell) const {
    return {cell.x * RoomWidth + StartingOrigin.x, 0.0f, cell.y * RoomLength + StartingOrigin.y};
}

Vector2 DungeonManager::RoomToCell(Vector3 room) const {
    return {room.x / RoomWidth - StartingOrigin.x, room.z / RoomLength - StartingOrigin.y};
}

std::array<bool, 4> DungeonManager::CheckAdjecentCells(Vector2 cell) const {
    std::array<bool, 4> occupied{};
    for (int i = 0; i < 4; ++i) occupied[i] = IsOccupied(cell + kSides[i]);
    return occupied;
}

Vector2 DungeonManager::GetRandomAdjecentCell() {
    // A free cell is listed once for every occupied cell it touches, which weights the draw.
    candidates_.clear();
    for (const Vector2& c : Cells) {
        for (const Vector2& side : kSides) {
            Vector2 n = c + side;
            if (!IsOccupied(n)) candidates_.push_back(n);
        }
    }
    if (candidates_.empty()) return kSides[0];  // only with no cell at all
    return candidates_[Random::Range(0, static_cast<int>(candidates_.size()))];
}

int DungeonManager::HallwayLength() {
    int length = Random::Range(HallwayMin, HallwayMax);
    if (length >= 1) return length;
    // Bounds that can draw no length of at least one cell would never fill the set.
    if (HallwayMax <= 1 || HallwayMin >= HallwayMax) {
        Debug::LogError("DungeonManager: HallwayMin " + std::to_string(HallwayMin) +
                        " and HallwayMax " + std::to_string(HallwayMax) +
                        " never give a hallway of a cell or more; laying one cell instead");
        return 1;
    }
    return length;
}

void DungeonManager::MarkHallway() {
    Vector2 start = GetRandomAdjecentCell();
    int length = HallwayLength();
    // Away from the occupied neighbour the start cell was found beside.
    Vector2 direction{};
    if (IsOccupied({start.x - 1, start.y})) {
        direction = {1, 0};
    } else if (IsOccupied({start.x + 1, start.y})) {
        direction = {-1, 0};
    } else if (IsOccupied({start.x, start.y - 1})) {
        direction = {0, 1};
    } else if (IsOccupied({start.x, start.y + 1})) {
        direction = {0, -1};
    }
    for (int i = 0; i < length; ++i) {
        Vector2 cell = start + direction * static_cast<float>(i);
        // Occupied cells are skipped and the hallway runs on beyond them.
        if (static_cast<int>(Cells.size()) < RoomCount && !IsOccupied(cell)) Cells.push_back(cell);
    }
    Debug::Log("Successfully did it!");
}

GameObject* DungeonManager::Place(const Template* t, Vector2 cell, const char* what) {
    if (!t) {
        Debug::LogError(std::string("DungeonManager: no ") + what + " template is set");
        return nullptr;
    }
    GameObject* root = Root.get();
    GameObject& o = Instantiate(*t, root ? &root->transform() : nullptr);
    o.transform().SetPosition(CellToWorld(cell));
    PlacedRooms.emplace_back(o);
    return &o;
}

void DungeonManager::PlaceStartingRoom() {
    // Cell (0, 0) stands at StartingOrigin itself.
    Place(StartRoom, {0, 0}, "start room");
    Cells.push_back({0, 0});
    SpecialCells.push_back({0, 0});
}

void DungeonManager::PlaceRegRooms() {
    for (int i = 0; i <= static_cast<int>(Cells.size()) - 2; ++i) {
        if (!Contains(SpecialCells, Cells[i])) PlaceRoom(Cells[i]);
    }
}

void DungeonManager::PlaceRoom(Vector2 pos) {
    if (PossibleRegularRooms.empty()) {
        Debug::LogError("DungeonManager: PossibleRegularRooms is empty; no room is placed");
        return;
    }
    int pick = Random::Range(0, static_cast<int>(PossibleRegularRooms.size()));
    GameObject* room = Place(PossibleRegularRooms[pick], pos, "regular room");
    // Square cells allow all four turns, oblong cells only a half turn.
    float angle = RoomLength == RoomWidth ? 90.0f * static_cast<float>(Random::Range(0, 4))
                                          : 180.0f * static_cast<float>(Random::Range(0, 2));
    if (room) room->transform().SetEulerAngles({0.0f, angle, 0.0f});
}

void DungeonManager::PlaceEndingRoom(Vector2 pos) {
    Place(EndRoom, pos, "end room");
    SpecialCells.push_back(pos);
}

void DungeonManager::FillBorder() {
    border_.clear();
    for (const Vector2& c : Cells) {
        for (const Vector2& side : kSides) {
            Vector2 n = c + side;
            if (!IsOccupied(n) && !Contains(border_, n)) border_.push_back(n);
        }
    }
    if (PossibleWalls.empty() && !border_.empty()) {
        Debug::LogError("DungeonManager: PossibleWalls is empty; the dungeon has no walls");
        return;
    }
    for (const Vector2& b : border_) {
        int pick = Random::Range(0, static_cast<int>(PossibleWalls.size()));
        GameObject* wall = Place(PossibleWalls[pick], b, "wall");
        if (!wall) continue;
        if (WallGraphics* dressing = wall->GetComponent<WallGraphics>()) {
            dressing->ToggleStuff(*this, b);
        }
    }
}

void DungeonManager::BakeNavmesh() {
    NavMeshSurface* surface = navMesh.get();
    if (!surface) {
        Debug::LogError("DungeonManager: no navigation surface is set; the dungeon has none");
        return;
    }
    // Without a surface, enemies and vases find no place to stand and none are placed. The
    // failure gets its own error line; the bake step still ends with its usual line, which marks
    // the end of generation for anyone reading the log.
    if (!surface->BuildNavMesh()) {
        Debug::LogError(
            "DungeonManager: the navigation surface came out empty (no walkable floor under the "
            "placed rooms); enemies and vases will find no place to stand");
    }
    Debug::Log("NavMesh Built");
}

}  // namespace orvo
