/*
 * Turns the dungeon, room, wall and HUD content into the objects of a run. Read gathers the parts
 * into one layout and compares their cell sizes, since rooms, walls and generator must agree on a
 * single grid. Build then sets the lighting and creates the player spawner, the dungeon, the
 * camera, the HUD and the enemy spawner in that order. The dungeon and the camera share the
 * generator's starting origin, which ties the camera to the start room.
 */
#include "authoring/screens/GameplayScreen.h"

#include "authoring/content/EnemyContent.h"

#include <string>

#include "Scripts/Map/DungeonManager.h"
#include "Scripts/Misc/CameraFollowPlayer.h"
#include "Scripts/Player/SpawnPlayer.h"
#include "platform/core/Engine.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/RenderSettings.h"

namespace orvo {

namespace {

// For messages only: the casts drop fractions, so a cell of 20.5 by 30 reads "20 x 30".
std::string Size(Vector2 cell) {
    return std::to_string(static_cast<int>(cell.x)) + " x " +
           std::to_string(static_cast<int>(cell.y));
}

// Rooms and walls are laid out for one cell size; the generator must space them by it.
void CheckCellSizes(const ContentNode& dungeon, const ContentNode& walls, const GameplayLayout& l) {
    ContentNode generator = dungeon.Object("generator", true);
    Vector2 rooms = l.rooms.cellSize;
    const DungeonSettings& g = l.dungeon.generator;
    // Exact comparison, with no tolerance: RoomWidth is held against the cell's x and RoomLength
    // against its y. The room cells are the reference for the generator here and for the walls
    // below.
    if (g.RoomWidth != rooms.x) {
        generator.Fail("RoomWidth", std::to_string(g.RoomWidth) + " does not fit the " +
                                        Size(rooms) + " cells rooms.json is laid out for");
    }
    if (g.RoomLength != rooms.y) {
        generator.Fail("RoomLength", std::to_string(g.RoomLength) + " does not fit the " +
                                         Size(rooms) + " cells rooms.json is laid out for");
    }
    if (!(l.walls.cellSize == rooms)) {
        walls.Fail("cellSize", Size(l.walls.cellSize) + " differs from the " + Size(rooms) +
                                   " cells of rooms.json");
    }
}

void ApplyLook(const DungeonLook& look) {
    // These settings are global rather than part of an object of this screen, so each build
    // assigns all five, including the fog colour and distances when fog is off.
    RenderSettings::ambientLight = look.ambient;
    RenderSettings::fog = look.fog;
    RenderSettings::fogColor = look.fogColor;
    RenderSettings::fogStartDistance = look.fogStart;
    RenderSettings::fogEndDistance = look.fogEnd;
    GameObject& sun = CreateGameObject("Sun");
    Light& light = sun.AddComponent<Light>();
    light.intensity = look.lightIntensity;
    light.color = look.lightColor;
    sun.transform().SetEulerAngles(look.lightRotation);
}

// Placed where the dungeon will put the player (its start room), so that the camera's follow
// offset, taken on its first frame after the dungeon's, is the authored one.
void BuildCamera(const DungeonLook& look, Vector2 startingOrigin) {
    GameObject& camera = CreateGameObject("Main Camera");
    camera.tag = "MainCamera";
    // The origin is a point on the floor plan, so its y becomes the world's z. An origin of (10,
    // 20) with an offset of (0, 15, -8) puts the camera at (10, 15, 12).
    camera.transform().SetPosition(Vector3{startingOrigin.x, 0, startingOrigin.y} +
                                   look.cameraOffset);
    camera.transform().SetEulerAngles(look.cameraRotation);
    Camera& c = camera.AddComponent<Camera>();
    c.fieldOfView = look.fieldOfView;
    c.backgroundColor = look.background;
    camera.AddComponent<CameraFollowPlayer>();
}

}  // namespace

GameplayLayout GameplayScreen::Read(const ContentNode& dungeon, const ContentNode& rooms,
                                    const ContentNode& walls, const HudLayout& hud) {
    GameplayLayout l;
    l.dungeon = DungeonContent::Read(dungeon);
    l.rooms = RoomContent::Load(rooms);
    l.walls = WallContent::Load(walls);
    l.hud = hud;
    // Needs all three parts loaded, as it compares values across them; the nodes are passed along
    // so that a mismatch is reported against the content it came from.
    CheckCellSizes(dungeon, walls, l);
    return l;
}

void GameplayScreen::Build(const GameplayLayout& l) {
    ApplyLook(l.dungeon.look);
    // Created ahead of the dungeon, whose first frame expects a player to move.
    CreateGameObject("SpawnPlayer").AddComponent<SpawnPlayer>();
    // Before the camera: the dungeon's first frame moves the player onto the start room.
    BuildDungeon(l);
    BuildCamera(l.dungeon.look, l.dungeon.generator.StartingOrigin);
    HudBuilder::Build(l.hud);
    AddEnemySpawner(CreateGameObject("EnemySpawner"));
}

DungeonManager& GameplayScreen::BuildDungeon(const GameplayLayout& l) {
    GameObject& o = CreateGameObject("DungeonManager");
    // The surface shares the manager's object and gets its navigation settings before the manager
    // is handed a reference to it, as the manager builds the walkable area through that reference.
    NavMeshSurface& surface = o.AddComponent<NavMeshSurface>();
    surface.settings = l.dungeon.navigation;
    DungeonManager& dm = o.AddComponent<DungeonManager>();
    DungeonContent::Apply(l.dungeon.generator, dm);
    // Rooms and walls come from their own content, separate from the generator values applied
    // above; the manager needs both sets before its first frame.
    dm.StartRoom = l.rooms.startRoom;
    dm.EndRoom = l.rooms.endRoom;
    dm.PossibleRegularRooms = l.rooms.regularRooms;
    dm.PossibleWalls = l.walls.walls;
    dm.navMesh = Ref<NavMeshSurface>(surface);
    return dm;
}

void GameplayScreen::AddEnemySpawner(GameObject& screenRoot) {
    EnemyContent::AddSpawner(screenRoot);
}

}  // namespace orvo
