/*
 * Registers a builder that assembles a minimal playable screen. Registering builds nothing: the
 * floor, light, camera, player spawner and HUD are created when "Gameplay" is loaded, and the HUD
 * layout is read from the content at that moment.
 */
#include "support/StandInGameplay.h"

#include "Scripts/Player/SpawnPlayer.h"
#include "authoring/GameContent.h"
#include "authoring/HudBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

namespace orvo::test {

namespace {

void Build() {
    GameObject& floor = CreateGameObject("Floor");
    floor.layer = Layers::kMouseRaycast;
    floor.transform().SetPosition({0, -0.5f, 0});
    // The scale stretches the cube mesh and the collider together to 30 by 1 by 30. Centred at
    // -0.5, the floor has its top at height 0 and reaches 15 units from the origin on each side.
    floor.transform().SetLocalScale({30, 1, 30});
    floor.AddComponent<BoxCollider>();
    floor.AddComponent<MeshRenderer>(PrimitiveMesh::Cube, Color{0.25f, 0.27f, 0.3f, 1});
    GameObject& sun = CreateGameObject("Sun");
    sun.AddComponent<Light>();
    sun.transform().SetEulerAngles({50, -30, 0});
    GameObject& camera = CreateGameObject("Main Camera");
    camera.tag = "MainCamera";
    camera.transform().SetPosition({0, 13, 9});
    camera.transform().SetEulerAngles({55, 180, 0});
    camera.AddComponent<Camera>();
    CreateGameObject("SpawnPlayer").AddComponent<SpawnPlayer>();
    HudBuilder::Build(GameContent::sandbox().hud);
}

}  // namespace

void StandInGameplay::Register() {
    SceneManager::Register("Gameplay", &Build);
}

}  // namespace orvo::test
