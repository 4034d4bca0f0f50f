/*
 * Starts the sandbox for a chosen character and gives tests ways to find objects and aim the
 * mouse.
 */
#include "support/SandboxFixture.h"

#include "Scripts/Singletons/SettingsManager.h"
#include "authoring/content/GameContent.h"
#include "authoring/screens/GameSetup.h"
#include "platform/render/Camera.h"

namespace orvo::test {

void SandboxTest::StartSandbox(int character) {
    GameSetup::Prepare(true, character);
    RunFrames(2, 1.0 / 60.0);
    // The tests hold the attack themselves; autofire, on at a first start, would add attacks
    // they do not count.
    if (SettingsManager* settings = SettingsManager::instance()) settings->Autofire = false;
}

void SandboxTest::RestartSandbox(int character) {
    // The engine is reset before the content is unloaded, the same order as in TearDown.
    Engine::Get().Reset();
    GameContent::Unload();
    StartSandbox(character);
}

std::vector<GameObject*> SandboxTest::ActiveNamed(std::string_view prefix) {
    std::vector<GameObject*> out;
    for (auto& o : Engine::Get().objects()) {
        // Searching backwards from position 0 can match only at the start: "Arrow" finds "Arrow 2"
        // but not "BigArrow".
        if (o->activeInHierarchy() && !o->isPendingDestroy() && o->name.rfind(prefix, 0) == 0) {
            out.push_back(o.get());
        }
    }
    return out;
}

void SandboxTest::PointAt(Vector3 world) {
    Vector3 screen = Camera::main()->WorldToScreenPoint(world);
    // Only x and y are passed on; the depth in z is dropped.
    input().SetPointerPosition({screen.x, screen.y});
}

}  // namespace orvo::test
