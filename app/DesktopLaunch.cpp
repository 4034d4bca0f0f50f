#include "app/DesktopLaunch.h"

#include <cstdio>

namespace orvo {

int RunDesktop(const LaunchOptions&) {
    std::fprintf(stderr, "orvo: the desktop backend is not available in this build; try --headless\n");
    return 1;
}

}  // namespace orvo
