#pragma once

#include "authoring/content/ContentNode.h"
#include "authoring/content/DungeonContent.h"
#include "authoring/content/RoomContent.h"
#include "authoring/content/WallContent.h"
#include "authoring/screens/HudBuilder.h"

namespace orvo {

class DungeonManager;
class GameObject;

// Everything the "Gameplay" screen is built from: the generator's values and its rooms and
// walls, the walkable surface's settings, the look (camera, sun, fog) and the HUD.
struct GameplayLayout {
    DungeonContentData dungeon;
    RoomTemplates rooms;
    WallTemplates walls;
    HudLayout hud;
};

// The screen of a run. Built at every load of "Gameplay" (a new run or a loop): the pool
// rebuilds itself on the scene-loaded event, SpawnPlayer creates the chosen character, the
// DungeonManager generates a fresh dungeon on its first frame and moves the player onto the start
// room, the camera follows the player, and the HUD shows health, experience and upgrades. The
// pause, options, game-over and victory panels, the boss bar and the saving indicator belong to
// the run canvas that the menu state machine keeps across screens.
class GameplayScreen {
  public:
    static constexpr const char* kName = "Gameplay";

    // Reads dungeon.json, rooms.json and walls.json; the HUD layout is the one hud.json gave.
    static GameplayLayout Read(const ContentNode& dungeon, const ContentNode& rooms,
                               const ContentNode& walls, const HudLayout& hud);
    static void Build(const GameplayLayout& layout);
    // The dungeon generator on its own object, with the walkable surface it builds, set up from
    // the layout; it generates the dungeon on its first frame.
    static DungeonManager& BuildDungeon(const GameplayLayout& layout);

    // Where the spawn director joins the screen: it places the waves and vases around the player
    // on the walkable surface, with the roster's spawn table from the enemy content.
    static void AddEnemySpawner(GameObject& screenRoot);
};

}  // namespace orvo
