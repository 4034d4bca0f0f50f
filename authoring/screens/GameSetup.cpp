/*
 * Takes the program from its start options to a first screen. Both entry paths share one
 * preparation step that loads the content, checks the character index, builds the services if they
 * are missing and registers the screen builders. After it, one path requests the title or sandbox
 * screen, while the other checks the character against the stored record and queues the start of a
 * run. Problems with the options surface as ContentError before any screen is requested.
 */
#include "authoring/screens/GameSetup.h"
#include "Scripts/UI/ControlBindings.h"

#include <memory>
#include <string>

#include "Scripts/CharacterGates.h"
#include "Scripts/Sandbox/BusyMomentStager.h"
#include "Scripts/SaveFile.h"
#include "Scripts/Singletons/FileManager.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/PlayerData.h"
#include "authoring/content/CharacterContent.h"
#include "authoring/content/ContentErrors.h"
#include "authoring/content/ContentLibrary.h"
#include "authoring/content/GameContent.h"
#include "authoring/screens/GameplayScreen.h"
#include "authoring/screens/MenuScreens.h"
#include "authoring/screens/SandboxScreen.h"
#include "authoring/screens/ServiceBuilder.h"
#include "authoring/screens/TitleScreen.h"
#include "platform/core/Application.h"
#include "platform/core/SceneManager.h"

namespace orvo {

void GameSetup::Prepare(bool sandbox, int character) {
    Prepare(sandbox, character, GameContent::DefaultFolder());
}

void GameSetup::Prepare(bool sandbox, int character, const std::string& contentFolder) {
    PrepareServicesAndScreens(character, contentFolder);
    SceneManager::LoadScene(sandbox ? SandboxScreen::kName : TitleScreen::kName);
}

namespace {

// A run asked for on the command line plays only a character the save has opened, as the
// character selection would.
void RefuseLockedCharacter(int character) {
    const auto& roster = ContentLibrary::Get().characters();
    // Indexing without a check relies on PrepareServicesAndScreens having already refused an index
    // outside the roster.
    if (!roster[static_cast<size_t>(character)].gated) return;
    int gate = 0;
    // Gates are numbered among gated characters only, in roster order. If characters 2 and 3 are
    // the gated ones, character 3 has one gated character before it and so uses gate 1.
    for (int i = 0; i < character; ++i) gate += roster[static_cast<size_t>(i)].gated ? 1 : 0;
    // The services were just built, so the save service is there.
    std::string path = FileManager::instance()->StoredPath();
    std::string why;
    std::unique_ptr<SaveFile> record = CharacterGates::ReadStored(path, why);
    if (CharacterGates::IsOpen(gate, record.get())) return;
    const auto& profiles = CharacterContent::Profiles();
    // The profile list may be shorter than the roster. The unlock hint is then empty, and the
    // message leaves out the space that would follow it.
    std::string unlock = static_cast<size_t>(character) < profiles.size()
                             ? profiles[static_cast<size_t>(character)].unlock
                             : std::string();
    throw ContentError("--character " + std::to_string(character) + ": " +
                       roster[static_cast<size_t>(character)].name + " is locked on this save. " +
                       unlock + (unlock.empty() ? "" : " ") +
                       "--all-characters opens every character (developers only).");
}

}  // namespace

void GameSetup::PrepareRun(int character, bool openLocked) {
    PrepareRun(character, GameContent::DefaultFolder(), openLocked);
}

void GameSetup::PrepareRun(int character, const std::string& contentFolder, bool openLocked) {
    PrepareServicesAndScreens(character, contentFolder);
    // Must follow the preparation, which provides the roster and the save service, and precede the
    // queued StartGame, so that a refused character throws before a run is requested.
    if (!openLocked) RefuseLockedCharacter(character);
    // Developer screenshots only: nothing happens unless the environment asks for it.
    BusyMomentStager::InstallIfAsked();
    GameManager::instance()->Invoke(&GameManager::StartGame, 0.0f);
}

void GameSetup::PrepareServicesAndScreens(int character, const std::string& contentFolder) {
    // Content comes first: the character count, the run panels handed to the services and the menu
    // screens' material depend on it.
    GameContent::Load(contentFolder);
    int count = static_cast<int>(ContentLibrary::Get().characters().size());
    if (character < 0 || character >= count) {
        throw ContentError("--character " + std::to_string(character) + ": there are " +
                           std::to_string(count) + " characters (0 to " +
                           std::to_string(count - 1) + ")");
    }
    // Services outlive a single preparation, so a second call in the same process keeps the
    // existing ones and only updates the chosen character.
    if (!PlayerData::instance()) ServiceBuilder::Build(GameContent::runPanels());
    PlayerData::instance()->CurrentCharacter = character;
    // The player's own controls, before any input is read.
    ControlBindings::Load();

    // The menu screens first: the title must have build index 1.
    MenuScreens::Register();
    // The builders capture nothing and ask GameContent for the layout when they run, so a screen
    // is built from the content held at that moment, not from a copy taken here.
    SceneManager::Register(SandboxScreen::kName,
                           [] { SandboxScreen::Build(GameContent::sandbox()); });
    SceneManager::Register(GameplayScreen::kName,
                           [] { GameplayScreen::Build(GameContent::gameplay()); });
}

}  // namespace orvo
