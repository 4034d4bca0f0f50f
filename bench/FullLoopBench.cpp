// A whole 20-minute loop of the real game, simulated as fast as one core allows: the bot plays
// from the title into a run on the generated dungeon with the spawn director's waves up to the
// live-enemy budget, and the loop ends when the loop clock reaches the boss at 20 minutes. The
// bot cannot be trusted to live that long, so its hit points are topped up before every frame;
// everything else is the game as shipped. Reported: wall seconds per loop, the simulation speed
// (simulated seconds per wall second; the goal is 50 or more, a loop in under 24 s), the mean
// and p99 frame cost, the same for the last minute alone (the busiest, some 400 enemies live),
// and the peak of live enemies.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "Scripts/Entity/Entity.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/PlayerData.h"
#include "authoring/content/GameContent.h"
#include "authoring/tools/BotSession.h"
#include "bench/StepTimes.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/TemplateLibrary.h"

namespace {

using namespace orvo;
using Clock = std::chrono::steady_clock;

constexpr float kLoopSeconds = 1200.0f;
constexpr float kLateGameFrom = 1140.0f;

void KeepAlive() {
    PlayerData* data = PlayerData::instance();
    Entity* player = data ? data->PlayerEntity.get() : nullptr;
    if (player && !player->Dead) player->stats.CurrentHP = player->stats.MaxHP;
}

void BM_FullLoop(benchmark::State& state) {
    Debug::SetEcho(false);
    bench::StepTimes frames(80000);
    bench::StepTimes lateFrames(4000);
    double loopSeconds = 0.0;
    int peakEnemies = 0;
    for (auto _ : state) {
        Engine::Get().Reset();
        SceneManager::Clear();
        GameContent::Unload();
        BotSessionOptions options;
        options.bot = true;
        options.character = static_cast<int>(state.range(0));
        options.seed = 20240u + static_cast<uint32_t>(state.range(0));
        BotSession session(options);
        if (!session.Prepare()) {
            state.SkipWithError(session.error().c_str());
            return;
        }
        Clock::time_point loopStart{};
        bool inLoop = false;
        while (session.PumpEvents()) {
            KeepAlive();
            GameManager* game = GameManager::instance();
            bool playing = SceneManager::GetActiveScene().name == GameManager::kRunScreen;
            if (playing && !inLoop) {
                inLoop = true;
                loopStart = Clock::now();
            }
            Clock::time_point start = Clock::now();
            Engine::Get().Frame(session.NextFrameSeconds());
            double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            if (!inLoop) continue;
            frames.Add(ms);
            peakEnemies = std::max(peakEnemies, game->EnemiesOnScreen);
            if (game->currentTime >= kLateGameFrom) lateFrames.Add(ms);
            if (game->currentTime >= kLoopSeconds) break;
        }
        loopSeconds = std::chrono::duration<double>(Clock::now() - loopStart).count();
        Engine::Get().Shutdown();
    }
    state.counters["wall_s_per_loop"] = loopSeconds;
    state.counters["speed_x"] = kLoopSeconds / loopSeconds;
    frames.Report(state, "frame_ms");
    lateFrames.Report(state, "late_frame_ms");
    state.counters["peak_enemies"] = peakEnemies;
}
BENCHMARK(BM_FullLoop)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
