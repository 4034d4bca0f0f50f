#pragma once

#include "Scripts/Player/Player.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Singletons/UIManager.h"
#include "platform/input/InputSystem.h"
#include "support/ShippedContentFixture.h"

namespace orvo::test {

// The real game content and services with the sandbox screen loaded for one character, as
// `orvo --sandbox --character N` starts it, run on the headless backend.
class SandboxTest : public ShippedContentTest {
  protected:
    void StartSandbox(int character);
    // Empties the engine and unloads the content, then starts the sandbox for `character`
    // afresh, so that nothing of an earlier start carries over.
    void RestartSandbox(int character);

    static PlayerData& data() { return *PlayerData::instance(); }
    static UIManager& ui() { return *UIManager::instance(); }
    static Player& player() { return *data().PlayerObject->GetComponent<Player>(); }
    static InputSystem& input() { return InputSystem::Get(); }
    // Every active object whose name starts with `prefix`.
    static std::vector<GameObject*> ActiveNamed(std::string_view prefix);
    // Points the mouse at a world position through the main camera.
    static void PointAt(Vector3 world);
};

}  // namespace orvo::test
