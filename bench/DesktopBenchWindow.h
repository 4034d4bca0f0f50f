#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/backends/desktop/DesktopBackend.h"
#include "platform/core/Screen.h"

namespace orvo::bench {

// The window a desktop benchmark draws into: no sound, an off-screen driver allowed (virtual
// displays), no vertical sync and no frame cap, so that a frame costs what it draws. Without a
// window the benchmark is skipped with the reason and nullptr is returned.
inline std::unique_ptr<DesktopBackend> OpenBenchWindow(benchmark::State& state) {
    std::string error;
    DesktopOptions options;
    options.audio = false;
    options.allowOffscreen = true;
    std::unique_ptr<DesktopBackend> backend = DesktopBackend::Create(options, error);
    if (!backend) {
        state.SkipWithError(("no window: " + error).c_str());
        return nullptr;
    }
    Screen::SetVSyncCount(0);
    Screen::SetTargetFrameRate(-1);
    return backend;
}

}  // namespace orvo::bench
