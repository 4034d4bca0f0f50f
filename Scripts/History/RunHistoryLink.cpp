/*
 * Leaves for the run history screen if it exists, first clearing any run left to reopen, so that
 * the list shows.
 */
#include "Scripts/History/RunHistoryLink.h"

#include "Scripts/History/WatchRequest.h"
#include "Scripts/Singletons/AudioManager.h"
#include "Scripts/UIFunctionality.h"
#include "platform/core/SceneManager.h"

namespace orvo {

void RunHistoryLink::GoToRunHistory() {
    if (!UIFunctionality::ScreenExists(kScreen)) return;
    UIFunctionality::Click();
    WatchRequest::openRun = -1;
    SceneManager::LoadScene(kScreen);
}

}  // namespace orvo
