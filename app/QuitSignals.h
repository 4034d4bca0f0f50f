#pragma once

namespace orvo {

// Makes SIGINT, SIGTERM and SIGHUP ask the game to quit the way closing the window does: the
// frame loop ends after its frame and the application end moments run (the quit save, the
// preferences, a session's report, recording and temporary folder). A second signal of the
// same kind ends the process at once, for a game that no longer responds. Installed before
// the window opens, so that the window library keeps to these handlers.
void InstallQuitSignals();

}  // namespace orvo
