/*
 * Brings the game to its first screen: content, then the persistent services, then the table of
 * scenes, and last either a scene request or the start of a run. The overloads without a folder
 * pass on GameContent's default one, and both paths share PrepareServicesAndScreens. The order
 * matters, since the services are built from loaded content and the scenes are registered before
 * one is requested.
 */
#include "authoring/GameSetup.h"

#include "Scripts/Sandbox/BusyMomentStager.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/PlayerData.h"
#include "authoring/ContentErrors.h"
#include "authoring/ContentLibrary.h"
#include "authoring/GameContent.h"
#include "authoring/GameplayScreen.h"
#include "authoring/MenuScreens.h"
#include "authoring/SandboxScreen.h"
#include "authoring/ServiceBuilder.h"
#include "authoring/TitleScreen.h"
#include "platform/core/SceneManager.h"

namespace orvo {

void GameSetup::Prepare(bool sandbox, int character) {
    Prepare(sandbox, character, GameContent::DefaultFolder());
}

void GameSetup::Prepare(bool sandbox, int character, const std::string& contentFolder) {
    PrepareServicesAndScreens(character, contentFolder);
    SceneManager::LoadScene(sandbox ? SandboxScreen::kName : TitleScreen::kName);
}

void GameSetup::PrepareRun(int character) {
    PrepareRun(character, GameContent::DefaultFolder());
}

void GameSetup::PrepareRun(int character, const std::string& contentFolder) {
    PrepareServicesAndScreens(character, contentFolder);
    // Developer screenshots only: nothing happens unless the environment asks for it.
    BusyMomentStager::InstallIfAsked();
    GameManager::instance()->Invoke(&GameManager::StartGame, 0.0f);
}

void GameSetup::PrepareServicesAndScreens(int character, const std::string& contentFolder) {
    GameContent::Load(contentFolder);
    int count = static_cast<int>(ContentLibrary::Get().characters().size());
    // Checked after loading because the count comes from the content: with 3 characters 0 to 2
    // pass, and with none every index is refused.
    if (character < 0 || character >= count) {
        throw ContentError("--character " + std::to_string(character) + ": there are " +
                           std::to_string(count) + " characters (0 to " +
                           std::to_string(count - 1) + ")");
    }
    // When PlayerData already exists the services are kept, and just the chosen character changes.
    if (!PlayerData::instance()) ServiceBuilder::Build(GameContent::runPanels());
    PlayerData::instance()->CurrentCharacter = character;

    // The menu screens first: the title must have build index 1.
    MenuScreens::Register();
    // The builder asks GameContent for its data when the scene is built, not at registration.
    SceneManager::Register(SandboxScreen::kName,
                           [] { SandboxScreen::Build(GameContent::sandbox()); });
    SceneManager::Register(GameplayScreen::kName,
                           [] { GameplayScreen::Build(GameContent::gameplay()); });
}

}  // namespace orvo
