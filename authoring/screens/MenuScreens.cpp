/*
 * Pairs the name of each menu scene with a lambda that builds it and hands the pairs to
 * SceneManager. The lambdas fetch their texts from GameContent when they are called, not while
 * Register runs, so a scene is laid out from the content held at that moment. The order of the
 * calls decides the build indices, which is why the splash and the title come first.
 */
#include "authoring/screens/MenuScreens.h"

#include "Scripts/Menu.h"
#include "authoring/content/GameContent.h"
#include "authoring/screens/CharacterSelectScreen.h"
#include "authoring/screens/CreditsScreen.h"
#include "authoring/screens/RecordsScreenBuilder.h"
#include "authoring/screens/ResultsScreen.h"
#include "authoring/screens/RunHistoryScreen.h"
#include "authoring/screens/ShopScreen.h"
#include "authoring/screens/TitleScreen.h"
#include "platform/core/Debug.h"
#include "platform/core/SceneManager.h"

namespace orvo {

void MenuScreens::Register() {
    SceneManager::Register(TitleScreen::kSplashName,
                           [] { TitleScreen::BuildSplash(GameContent::screens()); });
    int title = SceneManager::Register(TitleScreen::kName,
                                       [] { TitleScreen::Build(GameContent::screens()); });
    // Menu opens the title by a fixed index, so a registration slipped in ahead of these two would
    // make that index mean another scene. A mismatch is logged and the remaining screens are still
    // registered.
    if (title != Menu::kTitleBuildIndex) {
        Debug::LogError("MenuScreens: the title screen has build index " + std::to_string(title) +
                        " instead of " + std::to_string(Menu::kTitleBuildIndex) +
                        "; register the menu screens first");
    }
    SceneManager::Register(CharacterSelectScreen::kName,
                           [] { CharacterSelectScreen::Build(GameContent::screens()); });
    SceneManager::Register(ResultsScreen::kName,
                           [] { ResultsScreen::Build(GameContent::screens()); });
    SceneManager::Register(ShopScreen::kName,
                           [] { ShopScreen::Build(GameContent::screens(), GameContent::shop()); });
    SceneManager::Register(RecordsScreenBuilder::kName,
                           [] { RecordsScreenBuilder::Build(GameContent::screens()); });
    SceneManager::Register(RunHistoryScreen::kName,
                           [] { RunHistoryScreen::Build(GameContent::screens()); });
    SceneManager::Register(CreditsScreen::kName,
                           [] { CreditsScreen::Build(GameContent::screens()); });
    // A second scene from the same class, registered under a name of its own.
    SceneManager::Register(CreditsScreen::kOptionsName,
                           [] { CreditsScreen::BuildOptionsBackdrop(GameContent::screens()); });
}

}  // namespace orvo
