/*
 * Drives the real screens for a test by setting up the game, looking up what is active by object
 * name and ending a run by killing the player. Start must come before the lookups, and Finish
 * unloads the content.
 */
#include "support/MenuJourney.h"

#include "Scripts/Entity/Entity.h"
#include "Scripts/Singletons/PlayerData.h"
#include "authoring/content/GameContent.h"
#include "authoring/screens/GameSetup.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"

namespace orvo::test {

void MenuJourney::Start(const std::string& dataFolder) {
    GameContent::Unload();
    // Set before Prepare, so that the setup already works with the test's save folder.
    Application::SetPersistentDataPath(dataFolder);
    GameSetup::Prepare(false, 0);
}

void MenuJourney::Finish() {
    GameContent::Unload();
}

std::string MenuJourney::Screen() {
    return SceneManager::GetActiveScene().name;
}

GameObject* MenuJourney::Selected() {
    EventSystem* events = EventSystem::current();
    return events ? events->currentSelectedGameObject() : nullptr;
}

Button* MenuJourney::FindButton(std::string_view name) {
    for (const auto& o : Engine::Get().objects()) {
        // Inactive objects and those awaiting destruction are passed over; a match without a
        // Button does not end the search.
        if (o->name != name || !o->activeInHierarchy() || o->isPendingDestroy()) continue;
        if (Button* b = o->GetComponent<Button>()) return b;
    }
    return nullptr;
}

std::string MenuJourney::LabelText(std::string_view name) {
    for (const auto& o : Engine::Get().objects()) {
        if (o->name != name || !o->activeInHierarchy() || o->isPendingDestroy()) continue;
        if (Text* t = o->GetComponent<Text>()) return t->text;
    }
    return "";
}

void MenuJourney::KillPlayer() {
    PlayerData* data = PlayerData::instance();
    Entity* player = data ? data->PlayerEntity.get() : nullptr;
    if (!player) return;
    GameObject& enemy = CreateGameObject("Blow");
    Entity& attacker = enemy.AddComponent<Entity>();
    attacker.Type = EntityType::Enemy;
    attacker.stats.BaseDamage = 1.0e6f;
    // Repeated because one blow may not kill, for instance if it is dodged; the cap of 20 ends the
    // loop even if the player survives.
    for (int i = 0; i < 20 && !player->Dead; ++i) player->TakeDamage(attacker, 1.0f);
    Destroy(enemy);
}

}  // namespace orvo::test
