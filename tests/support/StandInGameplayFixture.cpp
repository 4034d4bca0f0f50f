/*
 * Prepares a small "Gameplay" screen for tests in two stages. PrepareGameplay loads the content,
 * builds the services from it and registers a builder. When the screen is loaded, that builder
 * lays the floor and walls, then the navigation surface, and last the player spawner, camera, HUD
 * and enemy spawner.
 */
#include "support/StandInGameplayFixture.h"

#include "Scripts/Misc/CameraFollowPlayer.h"
#include "Scripts/Player/SpawnPlayer.h"
#include "Scripts/Singletons/PlayerData.h"
#include "authoring/content/EnemyContent.h"
#include "authoring/content/GameContent.h"
#include "authoring/screens/HudBuilder.h"
#include "authoring/screens/ServiceBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneManager.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshWalkable.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"

namespace orvo::test {

void StandInGameplayTest::PrepareGameplay(int character, float floorSide, bool walled) {
    GameContent::Load(GameContent::DefaultFolder());
    ServiceBuilder::Build(GameContent::runPanels());
    PlayerData::instance()->CurrentCharacter = character;
    // Both values are captured by copy, since the builder runs after this call has returned.
    SceneManager::Register("Gameplay", [floorSide, walled] { BuildScreen(floorSide, walled); });
}

void StandInGameplayTest::BuildScreen(float floorSide, bool walled) {
    GameObject& floor = CreateGameObject("Floor");
    floor.layer = Layers::kMouseRaycast;
    // The box is 1 high and centred at -0.5, so its top lies at y = 0.
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().size = {floorSide, 1, floorSide};
    floor.AddComponent<NavMeshWalkable>();
    if (walled) {
        // Walls round the floor: a crowd pressing from one side cannot shove the player off.
        const float edge = floorSide / 2 + 0.5f;
        // For a floor side of 20, edge is 10.5 and length 22: walls 1 thick stand from 10 to 11,
        // just off the floor, and overlap at the corners, leaving no gap.
        const float length = floorSide + 2;
        const Vector3 walls[4][2] = {{{0, 1, edge}, {length, 2, 1}},
                                     {{0, 1, -edge}, {length, 2, 1}},
                                     {{edge, 1, 0}, {1, 2, length}},
                                     {{-edge, 1, 0}, {1, 2, length}}};
        for (const auto& w : walls) {
            GameObject& wall = CreateGameObject("Wall");
            wall.transform().SetPosition(w[0]);
            wall.AddComponent<BoxCollider>().size = w[1];
        }
    }
    // Built from what the scene holds now, so the floor and walls must come first.
    NavMesh::BuildFromScene();
    CreateGameObject("SpawnPlayer").AddComponent<SpawnPlayer>();
    GameObject& camera = CreateGameObject("Main Camera");
    camera.tag = "MainCamera";
    camera.transform().SetPosition({0, 13, 9});
    // Turned to face -z and tilted 55 degrees down from height 13, the view meets the floor about
    // 9.1 ahead, close to the origin.
    camera.transform().SetEulerAngles({55, 180, 0});
    camera.AddComponent<Camera>().fieldOfView = 55.0f;
    camera.AddComponent<CameraFollowPlayer>();
    HudBuilder::Build(GameContent::sandbox().hud);
    EnemyContent::AddSpawner(CreateGameObject("EnemySpawner"));
}

}  // namespace orvo::test
