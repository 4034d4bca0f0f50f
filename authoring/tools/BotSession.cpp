/*
 * Runs one session from set-up to exit code while standing in as the frame loop's backend. Prepare
 * fixes the seed, character and content, and makes only the helpers the options ask for: a replay,
 * a bot, a recorder, a checker. PumpEvents then sits between two frames, first closing the one
 * that ran (time, observer, checker), then deciding whether to stop, then giving the next one its
 * input. End freezes the result once, and Conclude turns it into the summary, the files and the
 * exit code. Prepare must succeed before the loop starts, since the seeded observer and the
 * helpers come from it.
 */
#include "authoring/tools/BotSession.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "Scripts/Bot/RunStateHash.h"
#include "Scripts/CharacterGates.h"
#include "Scripts/Entity/Entity.h"
#include "Scripts/SaveFile.h"
#include "Scripts/Singletons/FileManager.h"
#include "Scripts/Singletons/PlayerData.h"
#include "authoring/content/BotContent.h"
#include "authoring/content/ContentErrors.h"
#include "authoring/content/ContentLibrary.h"
#include "authoring/content/GameContent.h"
#include "authoring/history/RunStartState.h"
#include "authoring/screens/GameSetup.h"
#include "authoring/tools/BotReport.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/StateHash.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/serialization/DurableFile.h"

namespace orvo {

namespace {

namespace fs = std::filesystem;

// The bot's own generator is kept apart from the game's, seeded from the same seed.
constexpr uint32_t kBotSeedMix = 0x9E3779B9u;

// A whole-number field of a recording's header; an absent field is `fallback`. A value that
// is no whole number, or does not fit one, is refused as what it is rather than cut to fit.
bool IntField(const InputRecordingInfo& info, const std::string& file, const char* key,
              int fallback, int& out, std::string& error) {
    // `out` takes `fallback` only when the field is empty. from_chars must also consume the whole
    // text: "12" passes, while "12x" parses as 12 but stops at the x and is refused.
    std::string v = info.Field(key);
    if (v.empty()) {
        out = fallback;
        return true;
    }
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    if (ec == std::errc() && end == v.data() + v.size()) return true;
    error = file + ": the recording's header field " + key + " is '" + v + "'" +
            (ec == std::errc::result_out_of_range ? ", out of the range of a whole number"
                                                  : ", not a whole number");
    return false;
}

// Drops the fraction and has no hours, so 754.9 gives 12:34 and 3700 gives 61:40.
std::string Clock(float seconds) {
    int total = static_cast<int>(seconds);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", total / 60, total % 60);
    return buffer;
}

}  // namespace

// `window` is borrowed, may be null and must outlive the session. The observer's seed 0 is a
// placeholder until Prepare knows the real one.
BotSession::BotSession(BotSessionOptions options, Backend* window)
    : options_(std::move(options)), window_(window), observer_(0) {}

BotSession::~BotSession() {
    // folder_ is set only once mkdtemp has made the folder, so a session that failed earlier
    // removes nothing. The error_code overload reports a failed removal without throwing out of
    // the destructor.
    if (!folder_.empty()) {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
}

bool BotSession::MakeFolders() {
    // mkdtemp replaces the six X's inside this string's own buffer, so afterwards `pattern` holds
    // the real, unique path.
    std::string pattern = (fs::temp_directory_path() / "orvo-session-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        error_ = "cannot make a folder for the session's save and preferences in " +
                 fs::temp_directory_path().string();
        return false;
    }
    folder_ = pattern;
    // Both paths are switched before the preferences are reloaded, and Prepare does all this
    // before it builds the game.
    Application::SetPersistentDataPath(folder_ + "/data");
    Application::SetConfigPath(folder_ + "/config");
    PlayerPrefs::Reload();
    return true;
}

// The session's save: fresh records, except that both gates of the character selection are
// open, so that any character can be chosen the way a player would choose it.
bool BotSession::OpenEveryCharacter() {
    FileManager* files = FileManager::instance();
    if (!files) return true;
    SaveFile record;
    record.LongestTime = CharacterGates::kLongestTimeGate;
    record.HighestLevel = CharacterGates::kHighestLevelGate;
    std::vector<uint8_t> bytes = record.ToStream();
    std::string path = files->StoredPath();
    // The result of making the folder is ignored; Replace alone decides whether this step
    // succeeded.
    std::error_code ignored;
    fs::create_directories(Application::persistentDataPath(), ignored);
    if (DurableFile::Replace(path, bytes, error_)) return true;
    // The error_ on the right is still the reason Replace gave, so it has to be read before it is
    // overwritten.
    error_ = "cannot write the session's save " + path + ": " + error_;
    return false;
}

// The order matters. A replay is loaded first because its header supplies the seed and the
// character, the seed is settled before anything random is set up, and the session's own folders
// are in place before GameSetup runs. Each failure returns at once with error_ filled in.
bool BotSession::Prepare() {
    Application::ClearQuitRequest();
    if (!options_.replayPath.empty()) {
        replay_ = std::make_unique<InputReplay>();
        if (!replay_->Load(options_.replayPath, error_)) return false;
        const InputRecordingInfo& info = replay_->info();
        // Another build is only a warning: the replay still runs, and the hash comparison in
        // Conclude tells whether it really differed.
        if (info.build != Application::version()) {
            std::fprintf(stderr,
                         "orvo: %s was recorded by build %s, this is %s; the replay may differ\n",
                         options_.replayPath.c_str(), info.build.c_str(), Application::version());
        }
        seed_ = info.seed;
        playedRun_ = info.Field("kind") == RunStartState::kKind;
        int keepAlive = 0;
        // The recording's values replace the command's, because its input was made under them. The
        // `||` stops at the first bad field, so error_ describes that one. An absent field means
        // character 0 or keepAlive off.
        if (!IntField(info, options_.replayPath, "character", 0, options_.character, error_) ||
            !IntField(info, options_.replayPath, "keepAlive", 0, keepAlive, error_)) {
            return false;
        }
        options_.keepAlive = keepAlive != 0;
        // A replay wins over the bot: with this cleared, neither the bot's settings nor its player
        // are made below.
        options_.bot = false;
    } else {
        // The optional tells "no seed given" from a given seed of 0, which is used as it is.
        seed_ = options_.seed ? *options_.seed : std::random_device{}();
    }
    observer_ = RunObserver(seed_);
    if (!MakeFolders()) return false;
    // Seeded before GameSetup, so that numbers drawn from Random during the set-up belong to the
    // repeatable sequence too.
    Random::InitState(seed_);
    std::string content =
        options_.contentFolder.empty() ? GameContent::DefaultFolder() : options_.contentFolder;
    // Only ContentError becomes an error() message; other exceptions pass through to the caller.
    try {
        if (replay_) CheckRecordedCharacter(content);
        GameSetup::Prepare(false, options_.character, content);
        if (options_.bot) settings_ = BotContent::Load(content);
    } catch (const ContentError& e) {
        error_ = e.what();
        return false;
    }
    if (!OpenEveryCharacter()) return false;

    if (options_.bot) {
        BotPlan plan{options_.character, options_.runs, options_.loops};
        // XOR with a constant is reversible, so two different session seeds also give the bot two
        // different seeds.
        bot_ = std::make_unique<BotPlayer>(settings_, plan, seed_ ^ kBotSeedMix);
    }
    if (!options_.recordPath.empty()) {
        InputRecordingInfo info;
        info.build = Application::version();
        info.seed = seed_;
        // The values in force now, after a replay may have changed them. Prepare reads "character"
        // and "keepAlive" back under these same names, so a renamed key would silently fall back
        // to 0.
        info.fields = {{"character", std::to_string(options_.character)},
                       {"player", options_.bot ? "bot" : "person"},
                       {"runs", std::to_string(options_.runs)},
                       {"loops", std::to_string(options_.loops)},
                       {"keepAlive", options_.keepAlive ? "1" : "0"}};
        recorder_ = std::make_unique<InputRecorder>(info);
    }
    if (options_.checkInvariants) checker_ = std::make_unique<InvariantChecker>();
    // Done last, so that input gathered during the set-up does not reach the first frame.
    InputSystem::Get().ClearAll();
    return true;
}

// The recording names the character; a message about a command-line flag would name one the
// player never gave.
void BotSession::CheckRecordedCharacter(const std::string& contentFolder) const {
    // The count is known only once the content is loaded. With four characters, 0 to 3 pass; 4 or
    // -1 throws, and Prepare catches it and puts the text in error_.
    GameContent::Load(contentFolder);
    int count = static_cast<int>(ContentLibrary::Get().characters().size());
    if (options_.character >= 0 && options_.character < count) return;
    throw ContentError(options_.replayPath + ": the recording's header field character is " +
                       std::to_string(options_.character) + "; there are " + std::to_string(count) +
                       " characters (0 to " + std::to_string(count - 1) + ")");
}

// Asked between frames, after the check of the frame just run, so a breach stops the session on
// the frame that showed it. With a limit of 600, the 600th frame runs in full and the next call
// stops.
bool BotSession::ShouldStop() {
    if (checker_ && checker_->breach()) return true;
    if (bot_ && (bot_->done() || !bot_->problem().empty())) return true;
    if (replay_ && replay_->finished()) return true;
    if (recorder_ && static_cast<uint64_t>(recorder_->frames()) >= InputRecordingFormat::kMaxFrames)
        return true;
    return options_.frames > 0 && framesRun_ >= options_.frames;
}

// Runs before every frame, including those with no player yet, hence the null checks. A player
// already marked Dead is left alone, so a death that did happen still plays out.
void BotSession::KeepPlayerAlive() const {
    PlayerData* data = PlayerData::instance();
    Entity* player = data ? data->PlayerEntity.get() : nullptr;
    if (player && !player->Dead) player->stats.CurrentHP = player->stats.MaxHP;
}

// Reached from PumpEvents when the session stops, or from Conclude if the loop was left another
// way. The hash is taken before any further input is applied, so it describes the state after the
// last full frame.
void BotSession::End() {
    ended_ = true;
    observer_.Finish();
    // A played run was recorded on the player's own save record, which this session lacks.
    endStateHash_ =
        StateHash::Hex(playedRun_ ? RunStateHash::ComputeRun() : RunStateHash::Compute());
}

// The title's first frame has run (the services are up): the played run starts as it did.
bool BotSession::StartPlayedRun() {
    RunStartState start;
    if (!RunStartState::FromInfo(replay_->info(), start, error_)) {
        error_ = options_.replayPath + ": " + error_;
        std::fprintf(stderr, "orvo: %s\n", error_.c_str());
        return false;
    }
    start.StartRun();
    playedRunStarted_ = true;
    return true;
}

// One call closes the previous frame and opens the next, so a session of N frames takes N + 1
// calls, the last returning false. Once ended_ is set, later calls change nothing.
bool BotSession::PumpEvents() {
    if (ended_) return false;
    // The first call has no finished frame behind it to time or check.
    if (framesRun_ > 0) {
        // frameStart_ is stamped as the last step of the previous call, so this covers what the
        // loop did in between but not the bot's thinking or the replay's input.
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                              frameStart_)
                        .count();
        wallSeconds_ += ms / 1000.0;
        observer_.AfterFrame(ms);
        if (checker_) checker_->Check(framesRun_);
    }
    bool windowOpen = !window_ || window_->PumpEvents();
    if (!windowOpen || ShouldStop()) {
        End();
        return false;
    }
    if (options_.keepAlive) KeepPlayerAlive();
    InputSystem& input = InputSystem::Get();
    // This frame counts in framesRun_ but takes no recorded input and is not captured, so
    // framesRun_ runs one ahead of the replay's own count.
    if (replay_ && playedRun_ && framesRun_ == 0) {
        // One frame on the title before the run starts, so that the services are up.
        ++framesRun_;
        frameStart_ = std::chrono::steady_clock::now();
        return true;
    }
    if (replay_ && playedRun_ && !playedRunStarted_ && !StartPlayedRun()) {
        End();
        return false;
    }
    if (replay_) {
        replay_->ApplyNext(input);
        if (replay_->screenWidth() > 0)
            Screen::NotifyResized(replay_->screenWidth(), replay_->screenHeight());
    } else if (bot_) {
        bot_->Think(input);
    }
    // Comes after the replay or the bot has set the input, so the recording holds what the coming
    // frame will see.
    if (recorder_) recorder_->Capture(input);
    ++framesRun_;
    frameStart_ = std::chrono::steady_clock::now();
    return true;
}

double BotSession::NextFrameSeconds() {
    // The window's clock keeps running; the game sees fixed frames all the same.
    if (window_) window_->NextFrameSeconds();
    // Nothing has been played yet during the extra title frame, so that one uses the fixed step;
    // later frames take the length the replay gives.
    if (replay_ && replay_->framesPlayed() > 0) return replay_->frameSeconds();
    return kFrameSeconds;
}

void BotSession::Present() {
    if (window_) window_->Present();
}

// The first failure decides the exit code, as later ones set it only while it is 0. A replay that
// differs and also breaches an invariant returns 3, though both are printed.
int BotSession::Conclude() {
    if (!ended_) End();
    int code = 0;
    for (const RunRecord& r : observer_.runs()) {
        std::printf(
            "run %d: %s, %s, loops %d, level %d, %d kills, %s; %.0fx real time, peak %d "
            "enemies\n",
            r.run, r.characterName.c_str(), Clock(r.timeSurvived).c_str(), r.loops, r.level,
            r.kills, r.endCause.c_str(), r.speed(), r.peakEnemies);
    }
    std::printf("seed %u, %lld frames\n", seed_, static_cast<long long>(framesRun_));
    std::printf("end state hash: %s\n", endStateHash_.c_str());

    if (recorder_) {
        if (static_cast<uint64_t>(recorder_->frames()) >= InputRecordingFormat::kMaxFrames) {
            std::printf("the recording holds the most frames a recording may hold; it ends here\n");
        }
        std::string error;
        // The hash stored here is what a later replay compares its own end state with.
        if (recorder_->Save(options_.recordPath, {framesRun_, endStateHash_}, error)) {
            std::printf("recorded %lld frames to %s\n", static_cast<long long>(framesRun_),
                        options_.recordPath.c_str());
        } else {
            std::fprintf(stderr, "orvo: cannot write the recording %s: %s\n",
                         options_.recordPath.c_str(), error.c_str());
            code = kExitFailed;
        }
    }
    if (replay_ && !replay_->finished()) {
        // Stopped early (--frames, or the window closed): there is no end to compare.
        std::printf("the replay stopped after %lld of its %lld frames\n",
                    static_cast<long long>(replay_->framesPlayed()),
                    static_cast<long long>(replay_->frameCount()));
    } else if (replay_) {
        const std::string& recorded = replay_->end().endStateHash;
        bool same = recorded == endStateHash_;
        std::printf(
            "recorded end state hash: %s (%s)\n", recorded.c_str(),
            same ? "the replay ended in the same state" : "the replay ended in a different state");
        if (!same && code == 0) code = kExitReplayDiffers;
    }
    if (checker_) {
        if (const auto& b = checker_->breach()) {
            std::printf("invariant breached at frame %lld (seed %u): %s: %s\n",
                        static_cast<long long>(b->frame), seed_, b->invariant.c_str(),
                        b->detail.c_str());
            if (code == 0) code = kExitBreach;
        } else {
            std::printf("invariants held over %lld frames and %d gameplay screens\n",
                        static_cast<long long>(framesRun_), checker_->gameplayScreens());
        }
    }
    if (bot_ && !bot_->problem().empty()) {
        std::fprintf(stderr, "orvo: the bot cannot go on: %s\n", bot_->problem().c_str());
        if (code == 0) code = kExitBotStuck;
    }
    if (!options_.reportPath.empty()) {
        BotReport report;
        report.build = Application::version();
        report.seed = seed_;
        report.character = options_.character;
        report.runs = observer_.runs();
        report.endStateHash = endStateHash_;
        report.frames = framesRun_;
        report.wallSeconds = wallSeconds_;
        // Tells a report with no breach because none was found from one where nobody looked; the
        // other checker fields keep their defaults then.
        report.invariantsChecked = checker_ != nullptr;
        if (checker_) {
            report.gameplayScreens = checker_->gameplayScreens();
            report.heapSamples = checker_->heapSamples();
            report.breach = checker_->breach();
        }
        std::string error;
        if (!report.Write(options_.reportPath, error)) {
            std::fprintf(stderr, "orvo: cannot write the report: %s\n", error.c_str());
            if (code == 0) code = kExitFailed;
        }
    }
    std::fflush(stdout);
    return code;
}

}  // namespace orvo
