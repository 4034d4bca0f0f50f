#include "authoring/GameSetup.h"

#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/PlayerData.h"
#include "authoring/ContentErrors.h"
#include "authoring/ContentLibrary.h"
#include "authoring/GameContent.h"
#include "authoring/GameplayScreen.h"
#include "authoring/SandboxScreen.h"
#include "authoring/ServiceBuilder.h"
#include "authoring/WidgetFactory.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Canvas.h"

namespace orvo {

namespace {

// Stands in for the title screen until it is built.
void BuildTitlePlaceholder() {
    GameObject& canvas = WidgetFactory::Canvas("Title", 0);
    WidgetFactory::Label(canvas, "Name", {{1200, 200}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 80}},
                         "<color=#5fd3ff>ORVO</color>", 160.0f);
    WidgetFactory::Label(canvas, "Hint", {{1400, 60}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -60}},
                         "Start with --sandbox to try the characters.", 36.0f);
}

}  // namespace

void GameSetup::Prepare(bool sandbox, int character) {
    Prepare(sandbox, character, GameContent::DefaultFolder());
}

void GameSetup::Prepare(bool sandbox, int character, const std::string& contentFolder) {
    PrepareServicesAndScreens(character, contentFolder);
    SceneManager::LoadScene(sandbox ? SandboxScreen::kName : "TitleScreen");
}

void GameSetup::PrepareRun(int character) {
    PrepareRun(character, GameContent::DefaultFolder());
}

void GameSetup::PrepareRun(int character, const std::string& contentFolder) {
    PrepareServicesAndScreens(character, contentFolder);
    GameManager::instance()->Invoke("StartGame", 0.0f);
}

void GameSetup::PrepareServicesAndScreens(int character, const std::string& contentFolder) {
    GameContent::Load(contentFolder);
    int count = static_cast<int>(ContentLibrary::Get().characters().size());
    if (character < 0 || character >= count) {
        throw ContentError("--character " + std::to_string(character) + ": there are " +
                           std::to_string(count) + " characters (0 to " +
                           std::to_string(count - 1) + ")");
    }
    if (!PlayerData::instance()) ServiceBuilder::Build(GameContent::runPanels());
    PlayerData::instance()->CurrentCharacter = character;

    SceneManager::Register("TitleScreen", &BuildTitlePlaceholder);
    SceneManager::Register(SandboxScreen::kName,
                           [] { SandboxScreen::Build(GameContent::sandbox()); });
    SceneManager::Register(GameplayScreen::kName,
                           [] { GameplayScreen::Build(GameContent::gameplay()); });
}

}  // namespace orvo
