/*
 * Replays kept recordings and checks that they arrive at the state recorded at their end. A run is
 * played and kept first, then a fresh game is put up, and a watcher opens the recording and is
 * advanced until it is no longer active. Around that, the tests cover speeds, skips, pausing and
 * leaving, the files a watch must leave alone, recordings from another build or a shared folder,
 * and replay through a bot session.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Scripts/Entity/Entity.h"
#include "Scripts/History/PlayedRunFixture.h"
#include "Scripts/History/RunHistory.h"
#include "Scripts/History/RunHistoryMenu.h"
#include "Scripts/History/WatchRequest.h"
#include "Scripts/Misc/EnemySpawner.h"
#include "Scripts/SaveFile.h"
#include "Scripts/Singletons/FileManager.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Singletons/UIManager.h"
#include "authoring/content/GameContent.h"
#include "authoring/history/RunWatcher.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputReplay.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/PlayerPrefs.h"

namespace orvo::test {
namespace {

namespace fs = std::filesystem;

// Adds to the fixture a way to watch a run from start to finish in one call. A game must already
// be up, so the tests call FreshGame before it.
class WatchTest : public PlayedRunTest {
  protected:
    // Watches the kept run `id` to its end; `setUp` chooses speed or skip.
    RunWatcher::Outcome Watch(int id, const std::function<void(RunWatcher&)>& setUp = {}) {
        RunHistory history((folder_ / "history").string());
        RunWatcher watcher;
        std::string error;
        EXPECT_TRUE(watcher.Begin(history.RecordingPath(id), error)) << error;
        if (setUp) setUp(watcher);
        // The guard ends a watch that never finishes, so the test fails on its outcome instead of
        // hanging. `setUp` has to come after Begin, as speed and skip apply to the watch that is
        // open.
        for (int guard = 0; watcher.active() && guard < 200000; ++guard) watcher.Advance();
        return watcher.outcome();
    }
};

TEST_F(WatchTest, AKeptRunReplaysToItsRecordedEndAtEverySpeedAndAfterSkipping) {
    RunSummary kept = PlayAndKeep(71, 2400);
    ASSERT_TRUE(kept.recordingKept);
    // Makes sure the run is long enough for the speeds and skips to have something to work on.
    ASSERT_GT(kept.frames, 1000);
    struct Case {
        const char* how;
        std::function<void(RunWatcher&)> setUp;
    };
    const Case cases[] = {
        {"1x", [](RunWatcher& w) { w.SetSpeed(1); }},
        {"2x", [](RunWatcher& w) { w.SetSpeed(2); }},
        {"4x", [](RunWatcher& w) { w.SetSpeed(4); }},
        {"8x", [](RunWatcher& w) { w.SetSpeed(8); }},
        {"skip to the end", [](RunWatcher& w) { w.SkipTo(RunWatcher::Skip::End); }},
        // No boss comes in these forty seconds: the skip runs on to the end.
        {"skip to the boss", [](RunWatcher& w) { w.SkipTo(RunWatcher::Skip::Boss); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Each way of watching starts from a new game, so a match cannot come from what the
        // previous watch left behind.
        FreshGame();
        EXPECT_EQ(Watch(kept.id, c.setUp), RunWatcher::Outcome::Reached);
    }
}

// Before every recorded frame, and again before every replayed one: the player is kept alive
// and, two seconds into the run, the run clock jumps to ten seconds before the boss comes, so
// the recording reaches the boss in seconds of play.
constexpr float kJumpFrom = 2.0f;
// Derived from the spawner's own boss time, so the jump still lands ten seconds ahead if that time
// is changed.
constexpr float kJumpTo = EnemySpawner::kBossTime - 10.0f;

// These changes are not input, so the recording does not hold them. The recording and the watch
// must both apply them before every frame, or the replayed game would drift away from the recorded
// one.
void KeepAliveAndHurry() {
    PlayerData* data = PlayerData::instance();
    Entity* player = data ? data->PlayerEntity.get() : nullptr;
    // A player already dead is left alone, so this prevents death by refilling health but does not
    // undo it. The null checks cover frames without a player, such as those on the menus.
    if (player && !player->Dead) player->stats.CurrentHP = player->stats.MaxHP;
    GameManager* game = GameManager::instance();
    // The clock jumps once: at 2 seconds it is set to `kJumpTo`, which is no longer below
    // `kJumpTo`, so the next frame leaves it alone.
    if (game && game->currentTime >= kJumpFrom && game->currentTime < kJumpTo)
        game->currentTime = kJumpTo;
}

bool BossHere() {
    const GameManager* game = GameManager::instance();
    return game && game->BossEntity.get() != nullptr;
}

// A run kept alive until the boss has come and a few seconds after: the skip stops on the frame
// the boss arrived in, and the watch goes on from there to the recorded end.
TEST_F(WatchTest, SkippingToTheBossLandsOnItsArrivalAndTheWatchStillReachesTheRecordedEnd) {
    float bossArrived = -1.0f;
    // This allows 2100 frames, about 35 seconds at 60 a second.
    RunSummary kept = PlayAndKeep(29, 60 * 25 + 600, [&](int64_t) {
        KeepAliveAndHurry();
        // The callback runs before a frame, so it sees the boss first in the state the arrival
        // frame left behind. The negative start value means not yet seen and keeps later frames
        // from overwriting the time.
        if (bossArrived < 0.0f && BossHere()) bossArrived = GameManager::instance()->currentTime;
    });
    ASSERT_GT(bossArrived, 0.0f) << "the recording reaches the boss";
    ASSERT_TRUE(kept.recordingKept);

    FreshGame();
    RunHistory history((folder_ / "history").string());
    RunWatcher watcher;
    watcher.beforeEachFrame = KeepAliveAndHurry;
    std::string error;
    ASSERT_TRUE(watcher.Begin(history.RecordingPath(kept.id), error)) << error;
    watcher.SkipTo(RunWatcher::Skip::Boss);
    // One Advance may play many recorded frames during a skip. The loop leaves as soon as the boss
    // is there, so the checks below see exactly where the skip stopped.
    for (int guard = 0; watcher.active() && !BossHere() && guard < 100000; ++guard)
        watcher.Advance();
    ASSERT_TRUE(watcher.active()) << "the skip stopped before the end";
    ASSERT_TRUE(BossHere());
    // Compared without tolerance, since the replay must repeat the same steps and stopping even
    // one frame later would give another time.
    EXPECT_EQ(GameManager::instance()->currentTime, bossArrived) << "on the boss's arrival";
    EXPECT_LT(watcher.framesPlayed(), watcher.frameCount());
    int64_t landed = watcher.framesPlayed();
    watcher.Advance();
    EXPECT_GT(watcher.framesPlayed(), landed) << "the watch plays on at its speed";
    for (int guard = 0; watcher.active() && guard < 200000; ++guard) watcher.Advance();
    EXPECT_EQ(watcher.outcome(), RunWatcher::Outcome::Reached) << watcher.message();
}

TEST_F(WatchTest, WatchingWritesNoFileAndLeavesTheSessionAsItWas) {
    RunSummary kept = PlayAndKeep(72, 1800);
    FreshGame();
    // Preferences still waiting to be written go to disk before the snapshot, so they do not show
    // up later as something the watch wrote.
    PlayerPrefs::Save();
    const fs::path data = Application::persistentDataPath();
    const fs::path config = Application::configPath();
    auto dataBefore = Files(data);
    auto configBefore = Files(config);
    auto historyBefore = Files(folder_);
    // A copy by value, so that changes the watch might make to the live save can be seen against
    // it.
    SaveFile recordBefore = *FileManager::instance()->CurrentFile;

    EXPECT_EQ(Watch(kept.id), RunWatcher::Outcome::Reached);
    // The rest of the session after the watch, and its end, write what they would have.
    for (int i = 0; i < 5; ++i) Engine::Get().Frame(1.0 / 60.0);
    // Forces out preference writes still pending, so a change the watch left in memory would
    // appear in the files compared below.
    PlayerPrefs::Flush();

    EXPECT_EQ(Files(data), dataBefore);
    EXPECT_EQ(Files(config), configBefore);
    EXPECT_EQ(Files(folder_), historyBefore);
    EXPECT_TRUE(*FileManager::instance()->CurrentFile == recordBefore);
}

TEST_F(WatchTest, ARecordingOfAnotherBuildPlaysWithAWarning) {
    RunSummary kept = PlayAndKeep(76, 1200);
    RunHistory history((folder_ / "history").string());
    // The same recording as another build would have written it.
    InputReplay original;
    std::string error;
    ASSERT_TRUE(original.Load(history.RecordingPath(kept.id), error)) << error;
    InputRecordingInfo info = original.info();
    // The build name is the one thing altered; the frames and the recorded end are carried over,
    // so the replay can still reach that end.
    info.build = "0.0.9-elsewhere";
    InputRecorder copy(info);
    // ApplyNext puts one recorded frame into the input system and Capture reads it back from
    // there, so the copy is made frame by frame with the original's times and screen sizes.
    InputSystem& input = InputSystem::Get();
    while (original.ApplyNext(input))
        copy.Capture(input, original.frameSeconds(), original.screenWidth(),
                     original.screenHeight());
    std::string path = (folder_ / "elsewhere.rec").string();
    ASSERT_TRUE(copy.Save(path, original.end(), error)) << error;

    FreshGame();
    RunWatcher watcher;
    ASSERT_TRUE(watcher.Begin(path, error)) << error;
    EXPECT_NE(watcher.warning().find("0.0.9-elsewhere"), std::string::npos) << watcher.warning();
    EXPECT_NE(watcher.warning().find(Application::version()), std::string::npos);
    watcher.SkipTo(RunWatcher::Skip::End);
    while (watcher.active()) watcher.Advance();
    EXPECT_EQ(watcher.outcome(), RunWatcher::Outcome::Reached);
    EXPECT_NE(watcher.message().find("0.0.9-elsewhere"), std::string::npos)
        << "said at the end too";
}

TEST_F(WatchTest, APausedWatchStandsStillAndLeavingReturnsToTheHistoryAsBefore) {
    RunSummary kept = PlayAndKeep(77, 1500);
    FreshGame();
    int runsBefore = FileManager::instance()->CurrentFile->NumberOfRuns;
    // The player's own history, beside the save, as the history screen reads it.
    fs::copy(folder_ / "history", RunHistory::DefaultFolder());
    RunHistory history(RunHistory::DefaultFolder());
    RunWatcher watcher;
    std::string error;
    ASSERT_TRUE(watcher.Begin(history.RecordingPath(kept.id), error)) << error;
    // The history menu's choice is set by hand here, because the watch is begun directly. It is
    // what brings the player back to this run's page after leaving.
    WatchRequest::runId = kept.id;
    for (int i = 0; i < 30; ++i) watcher.Advance();
    EXPECT_EQ(watcher.framesPlayed(), 30) << "1x: a recorded frame for every shown one";
    watcher.SetSpeed(4);
    watcher.Advance();
    // One shown frame at 4x plays four recorded ones: 30 + 4 = 34.
    EXPECT_EQ(watcher.framesPlayed(), 34);
    watcher.SetPaused(true);
    for (int i = 0; i < 10; ++i) watcher.Advance();
    EXPECT_EQ(watcher.framesPlayed(), 34);
    watcher.SetPaused(false);
    // One second at 4x would call for about 240 recorded frames, but a single Advance stops at the
    // limit.
    watcher.Advance(1.0);
    EXPECT_EQ(watcher.framesPlayed(), 34 + RunWatcher::kMaxFramesPerShown)
        << "a long stall is not made up in one go";
    watcher.Leave();
    EXPECT_FALSE(watcher.active());
    EXPECT_EQ(watcher.outcome(), RunWatcher::Outcome::Left);
    // Leaving takes effect on the scene in the next frame, so one is run before looking at it.
    Engine::Get().Frame(1.0 / 60.0);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "RunHistory");
    RunHistoryMenu* menu = FindObjectOfType<RunHistoryMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->shownRun(), kept.id) << "back on the run's page";
    EXPECT_EQ(FileManager::instance()->CurrentFile->NumberOfRuns, runsBefore);
    EXPECT_EQ(UIManager::CurrentState(), MenuState::IDLE);
}

TEST_F(WatchTest, OpenARecordingListsTheSharedFolderAndAsksForTheChosenOne) {
    FreshGame();
    fs::path shared = fs::path(Application::persistentDataPath()) / "recordings";
    fs::create_directories(shared);
    // Written out of alphabetical order, so the order seen in the menu has to come from sorting by
    // name.
    for (const char* name : {"b-friend.rec", "a-daily.rec", "notes.txt"})
        std::ofstream(shared / name) << "x";
    SceneManager::LoadScene("RunHistory");
    Engine::Get().Frame(1.0 / 60.0);
    RunHistoryMenu* menu = FindObjectOfType<RunHistoryMenu>();
    ASSERT_NE(menu, nullptr);
    menu->ShowSharedRecordings();
    EXPECT_EQ(menu->RowText(0), "a-daily.rec");
    EXPECT_EQ(menu->RowText(1), "b-friend.rec");
    EXPECT_EQ(menu->RowText(2), "") << "only recordings are listed";
    WatchRequest::pendingPath.clear();
    // Opening a row only leaves the path in the request and starts no watch here. The request is
    // static, so it is cleared before and after to keep it out of other tests.
    menu->OpenRow(1);
    EXPECT_EQ(WatchRequest::pendingPath, (shared / "b-friend.rec").string());
    WatchRequest::pendingPath.clear();
}

// A kept run shared with someone else: `orvo --replay` plays it from its start on a save of its
// own and ends in the recorded state.
TEST_F(WatchTest, AKeptRunPlaysFromTheCommandLineToItsRecordedEnd) {
    RunSummary kept = PlayAndKeep(75, 1500);
    RunHistory history((folder_ / "history").string());
    std::string shared = (folder_ / "shared.rec").string();
    fs::copy_file(history.RecordingPath(kept.id), shared);
    // Clears away the recorded game as FreshGame does, but puts up no title session, since the
    // replaying session prepares its own start.
    session_.reset();
    Engine::Get().Reset();
    SceneManager::Clear();
    GameContent::Unload();
    BotSessionOptions o;
    o.replayPath = shared;
    BotSession replay(o);
    ASSERT_TRUE(replay.Prepare()) << replay.error();
    EXPECT_TRUE(replay.replaysPlayedRun());
    while (replay.PumpEvents()) Engine::Get().Frame(replay.NextFrameSeconds());
    // Conclude gives 0 for a replay that ended as recorded, and the hash is then compared with the
    // summary's as well.
    EXPECT_EQ(replay.Conclude(), 0);
    EXPECT_EQ(replay.endStateHash(), kept.endStateHash);
}

}  // namespace
}  // namespace orvo::test
