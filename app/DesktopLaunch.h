#pragma once

#include "app/LaunchOptions.h"

namespace orvo {

// Opens the window and runs the game on the desktop backend. Returns the process exit code.
int RunDesktop(const LaunchOptions& options);

}  // namespace orvo
