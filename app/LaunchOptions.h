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
    // Every log line on the console, not only warnings and errors.
    bool verbose = false;
    int64_t frames = 0;  // 0: run until quit
    std::optional<uint32_t> seed;
    int character = 0;
    // Developers: --play may start a character the save has not opened.
    bool allCharacters = false;
    // Desktop: a PNG of the last frame (with --frames) is written here.
    std::string screenshot;
    // Every effect and music track is written here as WAV files; the game does not start.
    std::string renderAudio;

    // The bot plays (headless, fixed frames, a save of its own).
    bool bot = false;
    int runs = 1;
    // Loops a bot plays before leaving at a victory; negative: it loops at every victory.
    int loops = -1;
    std::string report;
    // The input of every frame is written here, or played back from here.
    std::string record;
    std::string replay;
    bool checkInvariants = false;
    // Soaks: the player's hit points are topped up before every frame so that runs loop.
    bool keepAlive = false;
    // Reads every run report in this folder and writes the balance table and plot there.
    std::string balanceSummary;

    // A session that needs fixed frames and a save of its own.
    bool session() const { return bot || !record.empty() || !replay.empty(); }
};

// Parses the arguments after the program name. Returns an error text for a malformed or unknown
// flag, empty on success.
std::string ParseLaunchOptions(const std::vector<std::string>& args, LaunchOptions& out);
// Flags that were given but will do nothing in this combination, one line each.
std::vector<std::string> LaunchWarnings(const LaunchOptions& options);
const char* LaunchHelpText();

}  // namespace orvo
