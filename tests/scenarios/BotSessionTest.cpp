#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Scripts/Bot/RunStateHash.h"
#include "Scripts/Entity/Entity.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Singletons/UIManager.h"
#include "authoring/content/GameContent.h"
#include "authoring/tools/BotSession.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/input/InputRecorder.h"
#include "support/EngineFixture.h"
#include "support/ProcessId.h"

namespace orvo::test {
namespace {

namespace fs = std::filesystem;

// Whole headless sessions of the real game: the bot plays from the title through the screens,
// the session gives fixed frames, records and replays.
class BotSessionTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        folder_ = fs::path(::testing::TempDir()) / ("orvo_bot_" + std::to_string(TestProcessId()));
        fs::create_directories(folder_);
    }
    void TearDown() override {
        EngineTest::TearDown();
        GameContent::Unload();
        fs::remove_all(folder_);
    }

    // A fresh world, as a new process would find it.
    static void ResetWorld() {
        Engine::Get().Reset();
        SceneManager::Clear();
        GameContent::Unload();
    }

    static BotSessionOptions BotPlays(uint32_t seed, int64_t frames) {
        BotSessionOptions o;
        o.bot = true;
        o.character = 1;
        o.seed = seed;
        o.frames = frames;
        return o;
    }

    // Runs the session as the frame loop does; `betweenFrames` runs after the session has given
    // a frame its input and before the frame runs. Returns the exit code.
    static int Play(BotSession& session, const std::function<void()>& betweenFrames = {}) {
        ResetWorld();
        EXPECT_TRUE(session.Prepare()) << session.error();
        while (session.PumpEvents()) {
            if (betweenFrames) betweenFrames();
            Engine::Get().Frame(session.NextFrameSeconds());
        }
        return session.Conclude();
    }

    std::string Played(BotSessionOptions options) {
        BotSession session(std::move(options));
        Play(session);
        return session.endStateHash();
    }

    fs::path folder_;
};

TEST_F(BotSessionTest, TheSameSeedAndInputEndInTheSameStateAgainInOneProcess) {
    const std::string first = Played(BotPlays(21, 3000));
    ASSERT_EQ(first.size(), 16u);
    EXPECT_EQ(Played(BotPlays(21, 3000)), first);
    EXPECT_NE(Played(BotPlays(22, 3000)), first) << "the hash follows what happened";
}

TEST_F(BotSessionTest, TheSameSeedAndInputEndInTheSameStateInAnotherProcess) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "WebAssembly has no fork; CTest compares a native and a node process instead";
#endif
    const std::string here = Played(BotPlays(33, 2400));
    int link[2];
    ASSERT_EQ(::pipe(link), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(link[0]);
        std::string there = Played(BotPlays(33, 2400));
        ssize_t written = ::write(link[1], there.data(), there.size());
        std::fflush(nullptr);
        ::_exit(written == static_cast<ssize_t>(there.size()) ? 0 : 1);
    }
    ::close(link[1]);
    char buffer[64] = {};
    ssize_t got = ::read(link[0], buffer, sizeof buffer - 1);
    ::close(link[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(std::string(buffer, got > 0 ? static_cast<size_t>(got) : 0), here);
}

TEST_F(BotSessionTest, ARecordedRunReplaysToTheSameEndState) {
    BotSessionOptions recording = BotPlays(44, 2600);
    recording.recordPath = (folder_ / "take.rec").string();
    BotSession recorder(recording);
    ASSERT_EQ(Play(recorder), 0);
    ASSERT_TRUE(fs::exists(recording.recordPath));

    BotSessionOptions replaying;
    replaying.replayPath = recording.recordPath;
    BotSession replay(replaying);
    EXPECT_EQ(Play(replay), 0) << "the replay ended in the recorded state";
    EXPECT_EQ(replay.endStateHash(), recorder.endStateHash());
    EXPECT_EQ(replay.framesRun(), recorder.framesRun());
    EXPECT_EQ(replay.seed(), 44u) << "the seed comes from the recording";
}

// A recording whose header names a character it cannot be is refused for what the header
// says, not reported as a command-line flag the player never gave.
TEST_F(BotSessionTest, ARecordedCharacterOutOfRangeIsRefusedAsWhatItIs) {
    struct Case {
        const char* character;
        const char* said;
    } cases[] = {
        {"-2147483649", "character is '-2147483649', out of the range of a whole number"},
        {"1x", "character is '1x', not a whole number"},
        {"99", "character is 99; there are 6 characters (0 to 5)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character);
        std::string path = (folder_ / "crafted.rec").string();
        InputRecorder recorder({Application::version(), 1, {{"character", c.character}}});
        std::string error;
        ASSERT_TRUE(recorder.Save(path, {0, "h"}, error)) << error;
        BotSessionOptions options;
        options.replayPath = path;
        BotSession session(options);
        ResetWorld();
        EXPECT_FALSE(session.Prepare());
        EXPECT_NE(session.error().find(c.said), std::string::npos) << session.error();
        EXPECT_EQ(session.error().find("--character"), std::string::npos) << session.error();
    }
}

TEST_F(BotSessionTest, AReplayThatDriftsSaysSo) {
    BotSessionOptions recording = BotPlays(45, 1500);
    recording.recordPath = (folder_ / "take.rec").string();
    BotSession recorder(recording);
    ASSERT_EQ(Play(recorder), 0);

    BotSessionOptions replaying;
    replaying.replayPath = recording.recordPath;
    BotSession replay(replaying);
    // Something outside the input changes the game halfway: the ends no longer match.
    int frame = 0;
    int code = Play(replay, [&] {
        if (++frame == 700) GameManager::instance()->EnemiesSlain += 1;
    });
    EXPECT_EQ(code, BotSession::kExitReplayDiffers);
}

// The journey a player makes, played by the bot alone: title, character selection, a run with a
// pause, a victory and a loop into a new dungeon, a second victory, the results, the title; then
// a second run with upgrade choices that ends in death, its results and the title again. In the
// first run the test starts each loop's clock late so that the boss comes at once, keeps the
// player alive and makes the boss frail; the bot only ever gives input. The report that comes out
// agrees with what the results screen showed.
TEST_F(BotSessionTest, TheBotPlaysRunsThroughEveryScreenAndTheReportAgreesWithTheGame) {
    BotSessionOptions options = BotPlays(55, 60 * 60 * 25);
    options.runs = 2;
    options.loops = 1;
    options.reportPath = (folder_ / "report.json").string();
    BotSession session(options);

    std::set<std::string> screens;
    std::set<MenuState> states;
    struct Shown {
        int kills, level, highestDps;
        float time;
    };
    std::vector<Shown> results;
    Ref<GameObject> screenPlayer;
    std::string screen;
    // What the test itself does between frames: a late clock, a living player in the first
    // run, a frail boss there; and what it sees.
    auto helpAndWatch = [&] {
        GameManager& game = *GameManager::instance();
        PlayerData& data = *PlayerData::instance();
        std::string now = SceneManager::GetActiveScene().name;
        screens.insert(now);
        if (now == "Gameplay") states.insert(UIManager::instance()->menuState);
        if (now == "Results" && screen != "Results") {
            results.push_back({game.EnemiesSlain, data.PlayerEntity->stats.Level,
                               game.HighestDamage, game.TotalTime()});
        }
        screen = now;
        GameObject* player = data.PlayerObject.get();
        bool firstRun = results.empty();
        if (firstRun && now == "Gameplay" && player && !(screenPlayer == player)) {
            screenPlayer = Ref<GameObject>(player);
            game.currentTime = 1198.0f;
        }
        if (firstRun && !data.PlayerEntity->Dead)
            data.PlayerEntity->stats.CurrentHP = data.PlayerEntity->stats.MaxHP;
        if (Entity* boss = game.BossEntity.get(); boss && firstRun) boss->stats.CurrentHP = 1.0f;
    };
    ResetWorld();
    ASSERT_TRUE(session.Prepare()) << session.error();
    int checks = 0;
    for (int frame = 0;; ++frame) {
        // Now and then: nothing but the input changes while the session prepares a frame.
        bool check = frame % 25 == 0;
        uint64_t before = check ? RunStateHash::Compute() : 0;
        if (!session.PumpEvents()) break;
        if (check) {
            EXPECT_EQ(RunStateHash::Compute(), before)
                << "the bot changed the game, frame " << frame;
            ++checks;
        }
        helpAndWatch();
        Engine::Get().Frame(session.NextFrameSeconds());
    }
    ASSERT_EQ(session.Conclude(), 0);
    ASSERT_NE(session.bot(), nullptr);
    EXPECT_TRUE(session.bot()->done()) << "both runs played back to the title";
    EXPECT_GT(checks, 20);

    for (const char* s : {"TitleScreen", "CSS", "Gameplay", "Results"}) {
        EXPECT_TRUE(screens.count(s)) << s;
    }
    for (MenuState s : {MenuState::GAMEPLAY, MenuState::UPGRADESELECT, MenuState::PAUSE,
                        MenuState::VICTORY, MenuState::DEAD}) {
        EXPECT_TRUE(states.count(s)) << "menu state " << static_cast<int>(s);
    }

    const std::vector<RunRecord>& runs = session.observer().runs();
    ASSERT_EQ(runs.size(), 2u);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(runs[0].endCause, "victory");
    EXPECT_EQ(runs[0].loops, 1);
    EXPECT_EQ(runs[1].endCause, "death");
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE("run " + std::to_string(i + 1));
        const RunRecord& r = runs[i];
        EXPECT_EQ(r.kills, results[i].kills) << "kills are the run manager's EnemiesSlain";
        EXPECT_EQ(r.level, results[i].level);
        EXPECT_EQ(r.highestDps, results[i].highestDps);
        EXPECT_FLOAT_EQ(r.timeSurvived, results[i].time);
        EXPECT_EQ(static_cast<int>(r.upgrades.size()), r.level - 1) << "one choice per level";
        EXPECT_GE(r.damageDealt, r.highestDps);
        EXPECT_GT(r.skillPointsAwarded, 0);
        EXPECT_GT(r.kills, 0);
        EXPECT_EQ(r.characterName, "Ember");
        EXPECT_GT(r.speed(), 0.0);
        EXPECT_GE(r.p99FrameMs, r.meanFrameMs * 0.5);
        EXPECT_GT(r.peakEnemies, 0);
        ASSERT_FALSE(r.timeline.empty());
        for (size_t k = 1; k < r.timeline.size(); ++k) {
            EXPECT_GE(r.timeline[k].kills, r.timeline[k - 1].kills);
            EXPECT_GE(r.timeline[k].level, r.timeline[k - 1].level);
        }
    }

    std::ifstream in(options.reportPath);
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json report = nlohmann::json::parse(text.str());
    EXPECT_EQ(report["seed"], 55);
    EXPECT_EQ(report["endStateHash"], session.endStateHash());
    ASSERT_EQ(report["runs"].size(), 2u);
    for (const char* key :
         {"character", "characterName", "seed", "timeSurvived", "loops", "level", "kills",
          "damageDealt", "highestDps", "upgrades", "skillPointsAwarded", "endCause", "timeline"}) {
        EXPECT_TRUE(report["runs"][0].contains(key)) << key;
    }
    for (const char* key :
         {"speed", "meanFrameMs", "p99FrameMs", "peakEnemies", "simulatedSeconds", "frames"}) {
        EXPECT_TRUE(report["runs"][0]["simulation"].contains(key)) << key;
    }
    EXPECT_EQ(report["runs"][1]["kills"], results[1].kills);
}

}  // namespace
}  // namespace orvo::test
