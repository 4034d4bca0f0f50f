#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvo {

// What the command line asked for.
struct LaunchOptions {
    bool headless = false;
    bool sandbox = false;
    // Developer view: the renderer's sample scene instead of the game.
    bool sample = false;
    // Start a run at once, as character selection would.
    bool play = false;
    bool showHelp = false;
    bool showVersion = false;
    int64_t frames = 0;  // 0: run until quit
    std::optional<uint32_t> seed;
    int character = 0;
    // Desktop: a PNG of the last frame (with --frames) is written here.
    std::string screenshot;
    // Every effect and music track is written here as WAV files; the game does not start.
    std::string renderAudio;
};

// Parses the arguments after the program name. Returns an error text for a malformed or unknown
// flag, empty on success.
std::string ParseLaunchOptions(const std::vector<std::string>& args, LaunchOptions& out);
const char* LaunchHelpText();

}  // namespace orvo
