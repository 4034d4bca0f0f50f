#pragma once

#include <memory>

#include "app/LaunchOptions.h"
#include "platform/core/Backend.h"

namespace orvo {

// A session of fixed frames on a save of its own (the bot, a recording or a replay), set up the
// same way headless and in the window: every session flag of the command line reaches it.
// `window` is the desktop backend, or nullptr headless. Returns the process exit code.
// `keepWindow` keeps the window alive while the frames run (in a browser they run after this
// returns).
int RunSession(const LaunchOptions& options, Backend* window = nullptr,
               std::shared_ptr<void> keepWindow = {});

}  // namespace orvo
