// The run history's costs. BM_TwentyMinuteRecording: the bot plays a whole 20-minute loop at a
// player's frame pacing (1/60 s with a jitter of a few per cent, as a real window gives it) while
// the history's recorder keeps it; reported are the recording's size and its bytes per frame,
// then the same loop watched back at 8x from the kept recording: the simulation speed of the
// replay (recorded seconds per wall second; 8x real time needs 8 or more, headless, before
// drawing) over the whole loop and over its busiest last minute, and whether the replay reached
// the recorded end state. The bot's hit points are topped up before every frame in both, as in
// the full-loop benchmark. BM_OpenHistory: the history screen opened over 100 kept runs of 20
// minutes (120 timeline samples and 25 upgrades each): reading the summaries, and the whole
// screen load with its first frame.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "Scripts/Entity/Entity.h"
#include "Scripts/History/RunHistory.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/PlayerData.h"
#include "authoring/content/GameContent.h"
#include "authoring/history/RunHistoryRecorder.h"
#include "authoring/history/RunWatcher.h"
#include "authoring/screens/GameSetup.h"
#include "authoring/tools/BotSession.h"
#include "bench/StepTimes.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"

namespace {

using namespace orvo;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr float kLoopSeconds = 1200.0f;
constexpr float kLateGameFrom = 1140.0f;

void KeepAlive() {
    PlayerData* data = PlayerData::instance();
    Entity* player = data ? data->PlayerEntity.get() : nullptr;
    if (player && !player->Dead) player->stats.CurrentHP = player->stats.MaxHP;
}

void FreshWorld() {
    Engine::Get().Reset();
    SceneManager::Clear();
    GameContent::Unload();
}

fs::path Folder(const char* name) {
    fs::path f = fs::temp_directory_path() / (std::string(name) + std::to_string(::getpid()));
    fs::remove_all(f);
    fs::create_directories(f);
    return f;
}

// A player's frame step: 1/60 s give or take up to 3 %, from a fixed sequence.
double PacedStep(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    double jitter = (static_cast<double>(state >> 8) / 16777216.0 - 0.5) * 0.06;
    return (1.0 + jitter) / 60.0;
}

void BM_TwentyMinuteRecording(benchmark::State& state) {
    Debug::SetEcho(false);
    fs::path folder = Folder("orvo-history-bench-");
    double bytes = 0, frames = 0, speed = 0, lateSpeed = 0, reached = 0;
    for (auto _ : state) {
        FreshWorld();
        BotSessionOptions options;
        options.bot = true;
        options.character = 1;
        options.seed = 20241u;
        BotSession session(options);
        if (!session.Prepare()) {
            state.SkipWithError(session.error().c_str());
            return;
        }
        RunHistoryRecorder recorder((folder / "history").string(), (folder / "daily.txt").string());
        uint32_t pacing = 7;
        while (session.PumpEvents()) {
            KeepAlive();
            double step = PacedStep(pacing);
            recorder.BeforeFrame(step);
            Engine::Get().Frame(step);
            recorder.AfterFrame();
            const GameManager* game = GameManager::instance();
            if (recorder.recording() && game->currentTime >= kLoopSeconds) break;
        }
        recorder.Close();
        const RunSummary& kept = *recorder.lastSummary();
        std::string path = RunHistory((folder / "history").string()).RecordingPath(kept.id);
        bytes = static_cast<double>(fs::file_size(path));
        frames = static_cast<double>(kept.frames);

        // The player's game, then the watch at 8x.
        FreshWorld();
        BotSession game(BotSessionOptions{});
        game.Prepare();
        for (int i = 0; i < 3 && game.PumpEvents(); ++i) Engine::Get().Frame(1.0 / 60.0);
        RunWatcher watcher;
        watcher.beforeEachFrame = KeepAlive;
        std::string error;
        if (!watcher.Begin(path, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        watcher.SetSpeed(8);
        double wall = 0, lateWall = 0, late = 0;
        int64_t lateFrom = -1;
        while (watcher.active()) {
            Clock::time_point start = Clock::now();
            int64_t before = watcher.framesPlayed();
            watcher.Advance();
            double s = std::chrono::duration<double>(Clock::now() - start).count();
            wall += s;
            const GameManager* g = GameManager::instance();
            if (watcher.active() && g->currentTime >= kLateGameFrom) {
                if (lateFrom < 0) lateFrom = before;
                lateWall += s;
                late = static_cast<double>(watcher.framesPlayed() - lateFrom);
            }
        }
        speed = frames / 60.0 / wall;
        lateSpeed = late / 60.0 / lateWall;
        reached = watcher.outcome() == RunWatcher::Outcome::Reached ? 1 : 0;
        Engine::Get().Shutdown();
    }
    state.counters["recording_bytes"] = bytes;
    state.counters["bytes_per_frame"] = bytes / frames;
    state.counters["frames"] = frames;
    state.counters["replay_speed_x"] = speed;
    state.counters["replay_speed_last_minute_x"] = lateSpeed;
    state.counters["reached_recorded_end"] = reached;
    fs::remove_all(folder);
}
BENCHMARK(BM_TwentyMinuteRecording)->Iterations(1)->Unit(benchmark::kSecond);

void WriteHundredRuns(const fs::path& folder) {
    RunHistory history(folder.string());
    std::vector<uint8_t> recording(600000, 0);
    for (int i = 0; i < RunHistory::kKept; ++i) {
        RunSummary s;
        s.date = "2027-01-01 12:00";
        s.build = "0.1.0";
        s.characterName = "Ember";
        s.timeSurvived = 1200.0f;
        s.level = 40;
        s.kills = 4000;
        s.endCause = "death";
        for (int u = 0; u < 25; ++u)
            s.upgrades.push_back(std::string("Upgrade ").append(std::to_string(u)));
        for (int t = 0; t < 120; ++t) s.timeline.push_back({10.0f * t, 30 * t, 1 + t / 3});
        std::string error;
        history.Add(s, recording, error);
    }
}

void BM_ReadHundredSummaries(benchmark::State& state) {
    Debug::SetEcho(false);
    fs::path folder = Folder("orvo-history-list-");
    WriteHundredRuns(folder);
    RunHistory history(folder.string());
    size_t runs = 0;
    for (auto _ : state) runs = history.List().size();
    state.counters["runs"] = static_cast<double>(runs);
    fs::remove_all(folder);
}
BENCHMARK(BM_ReadHundredSummaries)->Unit(benchmark::kMillisecond);

void BM_OpenHistoryScreenWithHundredRuns(benchmark::State& state) {
    Debug::SetEcho(false);
    fs::path folder = Folder("orvo-history-screen-");
    FreshWorld();
    Application::SetPersistentDataPath(folder.string());
    WriteHundredRuns(RunHistory::DefaultFolder());
    GameSetup::Prepare(false, 0);
    for (int i = 0; i < 3; ++i) Engine::Get().Frame(1.0 / 60.0);
    for (auto _ : state) {
        SceneManager::LoadScene("RunHistory");
        Engine::Get().Frame(1.0 / 60.0);
    }
    FreshWorld();
    fs::remove_all(folder);
}
BENCHMARK(BM_OpenHistoryScreenWithHundredRuns)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
