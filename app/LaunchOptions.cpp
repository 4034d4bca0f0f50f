#include "app/LaunchOptions.h"

#include <charconv>

namespace orvo {

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

std::string ParseLaunchOptions(const std::vector<std::string>& args, LaunchOptions& out) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* flag, auto& target) -> std::string {
            if (i + 1 >= args.size()) return std::string(flag) + " needs a value";
            if (!ParseNumber(args[++i], target)) {
                return std::string(flag) + ": '" + args[i] + "' is not a valid number";
            }
            return {};
        };
        std::string error;
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--sandbox") {
            out.sandbox = true;
        } else if (a == "--sample") {
            out.sample = true;
        } else if (a == "--play") {
            out.play = true;
        } else if (a == "--help" || a == "-h") {
            out.showHelp = true;
        } else if (a == "--version") {
            out.showVersion = true;
        } else if (a == "--frames") {
            error = value("--frames", out.frames);
            if (error.empty() && out.frames < 0) error = "--frames must not be negative";
        } else if (a == "--seed") {
            uint32_t seed = 0;
            error = value("--seed", seed);
            if (error.empty()) out.seed = seed;
        } else if (a == "--screenshot") {
            if (i + 1 >= args.size()) {
                error = "--screenshot needs a file name";
            } else {
                out.screenshot = args[++i];
            }
        } else if (a == "--render-audio") {
            if (i + 1 >= args.size()) {
                error = "--render-audio needs a folder";
            } else {
                out.renderAudio = args[++i];
            }
        } else if (a == "--character") {
            error = value("--character", out.character);
            if (error.empty() && out.character < 0) error = "--character must not be negative";
        } else {
            error = "unknown option '" + a + "' (see --help)";
        }
        if (!error.empty()) return error;
    }
    if (out.play && out.sandbox) return "--play and --sandbox cannot be used together";
    return {};
}

const char* LaunchHelpText() {
    return "usage: orvo [options]\n"
           "  --headless        run without a window or sound device\n"
           "  --frames N        stop after N frames (headless runs use 1/60 s per frame)\n"
           "  --seed S          fix the random generator\n"
           "  --sandbox         open the sandbox screen for trying the player by hand\n"
           "  --play            start a run in a generated dungeon at once\n"
           "  --character N     character index for --sandbox and --play\n"
           "  --sample          show the renderer's sample scene (window only)\n"
           "  --screenshot F    with --frames: write the last frame to the PNG file F\n"
           "  --render-audio D  write every sound effect and music track to folder D as WAV\n"
           "  --version         print the version\n"
           "  --help            print this text\n";
}

}  // namespace orvo
