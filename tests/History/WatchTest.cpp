/*
 * Replays runs kept in the history through RunWatcher and checks that they reach their recorded
 * end without side effects. The fixture plays and keeps a run, FreshGame() resets the game, and
 * Watch() finds the recording by its id and advances the watcher until it stops. One test varies
 * speed and skipping; the other compares files and the save record before and after.
 */
#include <gtest/gtest.h>

#include "History/PlayedRunFixture.h"
#include "Scripts/History/RunHistory.h"
#include "Scripts/SaveFile.h"
#include "Scripts/Singletons/FileManager.h"
#include "authoring/RunWatcher.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"

namespace orvo::test {
namespace {

namespace fs = std::filesystem;

class WatchTest : public PlayedRunTest {
  protected:
    // Watches the kept run `id` to its end; `setUp` chooses speed or skip.
    RunWatcher::Outcome Watch(int id, const std::function<void(RunWatcher&)>& setUp = {}) {
        RunHistory history((folder_ / "history").string());
        RunWatcher watcher;
        std::string error;
        // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void and
        // this one returns the outcome.
        EXPECT_TRUE(watcher.Begin(history.RecordingPath(id), error)) << error;
        if (setUp) setUp(watcher);
        // The guard ends the loop after 200000 steps, so a watcher that never goes inactive fails
        // on its outcome instead of hanging the test.
        for (int guard = 0; watcher.active() && guard < 200000; ++guard) watcher.Advance();
        return watcher.outcome();
    }
};

TEST_F(WatchTest, AKeptRunReplaysToItsRecordedEndAtEverySpeedAndAfterSkipping) {
    RunSummary kept = PlayAndKeep(71, 2400);
    ASSERT_TRUE(kept.recordingKept);
    // Keeps the cases below meaningful: a run that ended early would leave little to speed up or
    // skip.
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
        // Each case starts from a fresh game, so nothing left by the previous watch can help or
        // hurt this one.
        FreshGame();
        EXPECT_EQ(Watch(kept.id, c.setUp), RunWatcher::Outcome::Reached);
    }
}

TEST_F(WatchTest, WatchingWritesNoFileAndLeavesTheSessionAsItWas) {
    RunSummary kept = PlayAndKeep(72, 1800);
    FreshGame();
    // Saved before the listings are taken, so that preferences already changed by the setup count
    // as part of the "before" state.
    PlayerPrefs::Save();
    const fs::path data = Application::persistentDataPath();
    const fs::path config = Application::configPath();
    auto dataBefore = Files(data);
    auto configBefore = Files(config);
    auto historyBefore = Files(folder_);
    // A copy by value, not a reference, or the last check would compare the record with itself.
    SaveFile recordBefore = *FileManager::instance()->CurrentFile;

    EXPECT_EQ(Watch(kept.id), RunWatcher::Outcome::Reached);
    // The rest of the session after the watch, and its end, write what they would have.
    for (int i = 0; i < 5; ++i) Engine::Get().Frame(1.0 / 60.0);
    // Flushed before the folders are listed again, so that a preference change caused by watching
    // would show up in the comparison.
    PlayerPrefs::Flush();

    EXPECT_EQ(Files(data), dataBefore);
    EXPECT_EQ(Files(config), configBefore);
    EXPECT_EQ(Files(folder_), historyBefore);
    EXPECT_TRUE(*FileManager::instance()->CurrentFile == recordBefore);
}

}  // namespace
}  // namespace orvo::test
