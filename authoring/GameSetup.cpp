#include "authoring/GameSetup.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"

namespace orvo {

void GameSetup::Prepare(bool /*sandbox*/, int /*character*/) {
    // Until the title screen exists, the first screen is an empty placeholder.
    SceneManager::Register("TitleScreen", [] { CreateGameObject("Placeholder"); });
    SceneManager::LoadScene("TitleScreen");
}

}  // namespace orvo
