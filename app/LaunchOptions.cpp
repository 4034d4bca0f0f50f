/*
 * Turns the command line into a LaunchOptions in two stages: a loop reads the flags from left to
 * right and stops at the first error, then the checks after it refuse combinations that contradict
 * each other. Errors travel as text, so `out` may be partly filled when one is returned and must
 * not be used then. LaunchWarnings works on the parsed result and covers combinations that are
 * allowed but have no effect. The help text is written by hand: a new flag needs an entry there as
 * well as a branch in the parser.
 */
#include "app/LaunchOptions.h"

#include <charconv>

namespace orvo {

namespace {

// Accepts the text only when the whole of it is one number that fits T. from_chars ignores the
// locale, skips no leading space and takes no plus sign; an empty text or a number out of range
// comes back through `ec`.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // Without the end check "12x" would pass as 12, because from_chars stops at the x and reports
    // success.
    return ec == std::errc() && ptr == end;
}

}  // namespace

std::string ParseLaunchOptions(const std::vector<std::string>& args, LaunchOptions& out) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Reads the argument after the flag and advances `i`, so the loop does not meet it again
        // as a flag. `auto&` lets the same code fill 64-bit, unsigned and plain int targets. The
        // next argument is taken whatever it looks like: "--frames --seed" reports that '--seed'
        // is not a valid number, not that a value is missing.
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
        } else if (a == "--all-characters") {
            out.allCharacters = true;
        } else if (a == "--help" || a == "-h") {
            out.showHelp = true;
        } else if (a == "--version") {
            out.showVersion = true;
        } else if (a == "--verbose") {
            out.verbose = true;
        } else if (a == "--frames") {
            error = value("--frames", out.frames);
            // The range is checked only after a successful parse, so the message about a malformed
            // number is not overwritten.
            if (error.empty() && out.frames < 0) error = "--frames must not be negative";
        } else if (a == "--seed") {
            // Parsed into a local so that `out.seed` is set only by a valid number; a given seed
            // of 0 stays distinct from no seed. The unsigned type also makes from_chars refuse
            // "-1".
            uint32_t seed = 0;
            error = value("--seed", seed);
            if (error.empty()) out.seed = seed;
        } else if (a == "--screenshot") {
            if (i + 1 >= args.size()) {
                error = "--screenshot needs a file name";
            } else {
                // The name is taken as it stands, even one that begins with dashes; only a missing
                // argument is an error.
                out.screenshot = args[++i];
            }
        } else if (a == "--render-audio") {
            if (i + 1 >= args.size()) {
                error = "--render-audio needs a folder";
            } else {
                out.renderAudio = args[++i];
            }
        } else if (a == "--bot") {
            out.bot = true;
        } else if (a == "--runs") {
            error = value("--runs", out.runs);
            if (error.empty() && out.runs < 1) error = "--runs must be at least 1";
        } else if (a == "--loops") {
            error = value("--loops", out.loops);
            // Negative values are kept for the default of -1, which the check after the loop reads
            // as "not given".
            if (error.empty() && out.loops < 0) error = "--loops must not be negative";
        } else if (a == "--check-invariants") {
            out.checkInvariants = true;
        } else if (a == "--keep-alive") {
            out.keepAlive = true;
        } else if (a == "--report" || a == "--record" || a == "--replay" ||
                   a == "--balance-summary") {
            if (i + 1 >= args.size()) {
                error = a + (a == "--balance-summary" ? " needs a folder" : " needs a file name");
            } else {
                // The last arm catches whatever is not named before it, so another flag added to
                // the condition above needs its own arm here or it would fill `balanceSummary`.
                std::string& target = a == "--report"   ? out.report
                                      : a == "--record" ? out.record
                                      : a == "--replay" ? out.replay
                                                        : out.balanceSummary;
                target = args[++i];
            }
        } else if (a == "--character") {
            error = value("--character", out.character);
            // Only the lower bound can be checked at this point: main parses the arguments before
            // the character list is loaded.
            if (error.empty() && out.character < 0) error = "--character must not be negative";
        } else {
            error = "unknown option '" + a + "' (see --help)";
        }
        // Later arguments are not read after an error, so a --help behind a bad flag does not show
        // the help.
        if (!error.empty()) return error;
    }
    // These checks wait for the end of the loop so that the order of flags does not matter:
    // "--all-characters --play" passes just as the reverse does. They also run before main looks
    // at showHelp and showVersion.
    if (out.play && out.sandbox) return "--play and --sandbox cannot be used together";
    if (out.allCharacters && !out.play) return "--all-characters needs --play";
    if (out.session() && (out.play || out.sandbox || out.sample))
        return "--bot, --record and --replay start from the title; drop --play, --sandbox and "
               "--sample";
    if (!out.replay.empty() && (out.bot || !out.record.empty()))
        return "--replay plays a recording back; it cannot be used with --bot or --record";
#ifndef ORVO_WEB_PLAYER_PAGE
    // A page has no terminal to run headless in: there the bot plays in the canvas.
    if (out.bot && !out.headless) return "--bot runs headless; add --headless";
#endif
    if (out.checkInvariants && !out.bot) return "--check-invariants needs --bot";
    if (out.keepAlive && !out.bot) return "--keep-alive needs --bot";
    // Compares with the defaults, since the parser does not record which flags were given. Without
    // --bot, "--runs 3" is refused and so is "--loops 0", while "--runs 1" equals the default and
    // passes. Changing a default in LaunchOptions means changing this line.
    if ((out.runs != 1 || out.loops >= 0) && !out.bot) return "--runs and --loops need --bot";
    if (!out.report.empty() && !out.session()) return "--report needs --bot, --record or --replay";
    return {};
}

// The headless case is tested first, so a screenshot that fails on both counts gives one warning,
// not two.
std::vector<std::string> LaunchWarnings(const LaunchOptions& options) {
    std::vector<std::string> warnings;
    if (!options.screenshot.empty() && options.headless) {
        warnings.push_back("--screenshot needs the window; with --headless nothing is drawn, so " +
                           options.screenshot + " is not written");
    } else if (!options.screenshot.empty() && options.frames <= 0) {
        warnings.push_back("--screenshot is taken at the last of --frames N; without --frames " +
                           options.screenshot + " is not written");
    }
    return warnings;
}

// The adjacent literals join into one string with static lifetime, so the caller frees nothing;
// each printed line needs its own "\n".
const char* LaunchHelpText() {
    return "usage: orvo [options]\n"
           "  --headless        run without a window or sound device\n"
           "  --frames N        stop after N frames (headless runs use 1/60 s per frame)\n"
           "  --seed S          fix the random generator\n"
           "  --sandbox         open the sandbox screen for trying the player by hand\n"
           "  --play            start a run in a generated dungeon at once\n"
           "  --character N     character index for --sandbox, --play and --bot; --play refuses a\n"
           "                    character the save has not opened\n"
           "  --all-characters  developers only: --play may start any character, opened or not\n"
           "  --sample          show the renderer's sample scene (window only)\n"
           "  --screenshot F    with --frames: write the last frame to the PNG file F\n"
           "  --render-audio D  write every sound effect and music track to folder D as WAV\n"
           "  --bot             the bot plays (with --headless; fixed 1/60 s frames, as fast as\n"
           "                    the machine allows, on a save of its own with every character "
           "open)\n"
           "  --runs K          runs the bot plays back to back (default 1)\n"
           "  --loops N         loops the bot plays before leaving at a victory (default: always)\n"
           "  --report F        write the session's run report to the JSON file F\n"
           "  --record F        write the input of every frame to F (the end state hash with it)\n"
           "  --replay F        play the input recorded in F back, headless or in the window,\n"
           "                    and compare the end state hash\n"
           "  --check-invariants  with --bot: check the run's invariants after every frame\n"
           "  --keep-alive      with --bot: top the player's hit points up before every frame,\n"
           "                    so that runs reach the boss and loop (soaks)\n"
           "  --balance-summary D  write balance.csv and balance.svg from the reports in D\n"
           "  --verbose         print every log line (by default the console shows warnings\n"
           "                    and errors; the full log of the last start is in orvo.log in\n"
           "                    the data folder)\n"
           "  --version         print the version\n"
           "  --help            print this text\n";
}

}  // namespace orvo
