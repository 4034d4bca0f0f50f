#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Scripts/Bot/BotPlayer.h"
#include "Scripts/Bot/BotSettings.h"
#include "Scripts/Bot/InvariantChecker.h"
#include "Scripts/Bot/RunObserver.h"
#include "platform/core/Backend.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputReplay.h"

namespace orvo {

// What a headless or recorded session is asked to do.
struct BotSessionOptions {
    // The bot plays (otherwise the input comes from the window, or from a replay).
    bool bot = false;
    int character = 0;
    // Unset: one is drawn and reported, so that the session can be played again.
    std::optional<uint32_t> seed;
    int runs = 1;
    int loops = -1;
    // Frames to run at most (0: until the bot is done, the replay ends or the window closes).
    int64_t frames = 0;
    std::string reportPath;
    std::string recordPath;
    std::string replayPath;
    bool checkInvariants = false;
    // Soaks: the player's hit points are topped up before every frame, so that runs reach the
    // boss and loop. The bot does not know; the invariants are still checked after each frame.
    bool keepAlive = false;
    // Empty: the content beside the executable.
    std::string contentFolder;
};

// A session of play whose every frame lasts 1/60 s and whose start is always the same: a save
// folder and preferences of its own (removed afterwards, so the player's records are never
// touched), a save in which every character is open, the seeded generator, the title screen.
// Before each frame it gives the game its input, from the bot or from a recording (or lets the
// window's input through) and writes that input down when recording; after each frame it lets
// the run observer and, when asked, the invariant checker look. It is the frame loop's backend,
// wrapping the window's when there is one.
class BotSession : public Backend {
  public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    explicit BotSession(BotSessionOptions options, Backend* window = nullptr);
    ~BotSession() override;

    // Folders, seed, content, services and the first screen. False with error() on failure.
    bool Prepare();

    bool PumpEvents() override;
    double NextFrameSeconds() override;
    // A played run's recording (from the run history) starts at that run, not at the title.
    bool replaysPlayedRun() const { return playedRun_; }
    void Present() override;

    // After the frame loop: writes the report and the recording, prints a summary. Returns the
    // process exit code: 0, or kExitReplayDiffers, kExitBreach, kExitBotStuck, kExitFailed.
    int Conclude();

    static constexpr int kExitFailed = 1;
    static constexpr int kExitReplayDiffers = 3;
    static constexpr int kExitBreach = 4;
    static constexpr int kExitBotStuck = 5;

    const std::string& error() const { return error_; }
    uint32_t seed() const { return seed_; }
    const RunObserver& observer() const { return observer_; }
    const BotPlayer* bot() const { return bot_.get(); }
    const InvariantChecker* checker() const { return checker_.get(); }
    const InputReplay* replay() const { return replay_.get(); }
    int64_t framesRun() const { return framesRun_; }
    // The hash of the state after the last frame; set when the session has ended.
    const std::string& endStateHash() const { return endStateHash_; }

  private:
    bool MakeFolders();
    bool OpenEveryCharacter();
    void CheckRecordedCharacter(const std::string& contentFolder) const;
    bool ShouldStop();
    void End();
    void KeepPlayerAlive() const;
    bool StartPlayedRun();

    BotSessionOptions options_;
    Backend* window_;
    uint32_t seed_ = 0;
    std::string error_;
    std::string folder_;
    BotSettings settings_;
    std::unique_ptr<BotPlayer> bot_;
    std::unique_ptr<InputRecorder> recorder_;
    std::unique_ptr<InputReplay> replay_;
    std::unique_ptr<InvariantChecker> checker_;
    RunObserver observer_;
    int64_t framesRun_ = 0;
    bool ended_ = false;
    bool playedRun_ = false;
    bool playedRunStarted_ = false;
    std::string endStateHash_;
    std::chrono::steady_clock::time_point frameStart_;
    double wallSeconds_ = 0.0;
};

}  // namespace orvo
