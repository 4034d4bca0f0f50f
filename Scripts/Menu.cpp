/*
 * Passes the play button's press to the scene manager.
 */
#include "Scripts/Menu.h"

#include "platform/core/SceneManager.h"

namespace orvo {

void Menu::OnPlayButton() {
    SceneManager::LoadScene(kTitleBuildIndex);
}

}  // namespace orvo
