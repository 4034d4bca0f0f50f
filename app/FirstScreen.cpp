/*
 * Picks between a run at once and the sandbox or title; only ContentError is caught, so any other
 * exception reaches the caller.
 */
#include "app/FirstScreen.h"

#include <cstdio>

#include "authoring/content/ContentErrors.h"
#include "authoring/screens/GameSetup.h"

namespace orvo {

bool PrepareFirstScreen(const LaunchOptions& options) {
    try {
        // ParseLaunchOptions refuses --play with --sandbox, so no sandbox request is dropped here.
        if (options.play) {
            GameSetup::PrepareRun(options.character, options.allCharacters);
        } else {
            GameSetup::Prepare(options.sandbox, options.character);
        }
    } catch (const ContentError& e) {
        std::fprintf(stderr, "orvo: cannot start:\n%s\n", e.what());
        return false;
    }
    return true;
}

}  // namespace orvo
