#include <cstdio>

#include "app/DesktopLaunch.h"

namespace orvo {

// Stands in for the window in a build made without the desktop backend.
int RunDesktop(const LaunchOptions& /*options*/) {
    std::fputs(
        "orvo: this build has no window (built without the desktop backend); "
        "use --headless\n",
        stderr);
    return 2;
}

}  // namespace orvo
