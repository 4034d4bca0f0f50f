/*
 * Gives the history tests a private folder, a fixed clock and two ways of getting a game. One
 * plays a bot run with a recorder around each frame and returns its summary, the other puts up a
 * fresh title session without touching the recorder. Both reset the engine, clear the scenes and
 * unload the content before preparing a new session, so nothing carries over from the game before.
 */
#include "Scripts/History/PlayedRunFixture.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "authoring/content/GameContent.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/WallClock.h"
#include "support/ProcessId.h"

namespace orvo::test {

namespace fs = std::filesystem;

void PlayedRunTest::SetUp() {
    EngineTest::SetUp();
    // The process id keeps test processes running side by side out of each other's folder, and the
    // removal clears what an earlier process with the same id left.
    folder_ = fs::path(::testing::TempDir()) / ("orvo_history_" + std::to_string(TestProcessId()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    WallClock::Fix(int64_t{1798761600});  // 2027-01-01 00:00 UTC
}

// The session and recorder go while the engine and content still exist, and the folder goes last,
// once nothing here writes to it. Releasing the clock keeps the fixed date from reaching later
// tests.
void PlayedRunTest::TearDown() {
    session_.reset();
    recorder_.reset();
    WallClock::Fix(std::nullopt);
    EngineTest::TearDown();
    GameContent::Unload();
    fs::remove_all(folder_);
}

RunSummary PlayedRunTest::PlayAndKeep(uint32_t seed, int64_t frames,
                                      const std::function<void(int64_t)>& atFrame) {
    Engine::Get().Reset();
    SceneManager::Clear();
    GameContent::Unload();
    BotSessionOptions o;
    o.bot = true;
    o.character = 1;
    o.seed = seed;
    o.frames = frames;
    session_ = std::make_unique<BotSession>(o);
    // The ASSERT macros need a function returning void, so a failed Prepare is reported here and
    // the function carries on.
    EXPECT_TRUE(session_->Prepare()) << session_->error();
    recorder_ = std::make_unique<RunHistoryRecorder>((folder_ / "history").string(),
                                                     (folder_ / "daily.txt").string());
    int64_t frame = 0;
    while (session_->PumpEvents()) {
        if (atFrame) atFrame(frame);
        double step = session_->NextFrameSeconds();
        // The recorder gets the same step as the engine and must enclose the frame. Since
        // `atFrame` ran before it, changes made there are in place when BeforeFrame is called.
        recorder_->BeforeFrame(step);
        Engine::Get().Frame(step);
        recorder_->AfterFrame();
        ++frame;
    }
    recorder_->Close();
    return recorder_->lastSummary().value_or(RunSummary{});
}

// The returned reference lasts until the next FreshGame or PlayAndKeep, or until TearDown, as each
// replaces or drops `session_`.
BotSession& PlayedRunTest::FreshGame(int frames) {
    session_.reset();
    Engine::Get().Reset();
    SceneManager::Clear();
    GameContent::Unload();
    BotSessionOptions o;
    session_ = std::make_unique<BotSession>(o);
    EXPECT_TRUE(session_->Prepare()) << session_->error();
    for (int i = 0; i < frames && session_->PumpEvents(); ++i)
        Engine::Get().Frame(session_->NextFrameSeconds());
    return *session_;
}

std::map<std::string, std::string> PlayedRunTest::Files(const fs::path& folder) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    // The error code overloads make a missing folder give an empty map instead of an exception,
    // and an error on the way ends the walk with what was read so far.
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        std::ifstream in(it->path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[it->path().string()] = bytes.str();
    }
    return files;
}

}  // namespace orvo::test
