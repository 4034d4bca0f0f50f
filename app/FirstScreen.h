#pragma once

#include "app/LaunchOptions.h"

namespace orvo {

// Loads the content and the first screen the command line asks for: a run at once, the
// sandbox or the title. False, with the content fault on stderr, when the content is refused.
bool PrepareFirstScreen(const LaunchOptions& options);

}  // namespace orvo
