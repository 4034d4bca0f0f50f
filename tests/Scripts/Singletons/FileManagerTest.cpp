/*
 * Exercises the save service against real files in the fixture's data folder: loading, saving,
 * play time, the beaten flag and the failures of both directions. A record travels from the file
 * into CurrentFile and on into the player data, where stored ids are matched against the upgrade
 * catalogue; saving takes the opposite way. The helpers write and read the file without the
 * service, so each direction is tested on its own. Most failure tests compare bytes or log lines,
 * because a failed load or save must leave the game running.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "support/GameFixture.h"
#include "support/ProcessId.h"
#include "support/RecordingUpgrade.h"

namespace orvo::test {
namespace {

namespace fs = std::filesystem;

// The same final message is expected for a missing, a damaged and a locked file.
constexpr const char* kLoadFailed = "Failed to load file or file does not exist";

// The services with a catalogue of three upgrades: ids 5 ("A"), 7 ("B") and 5 again ("A2").
class FileManagerTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        a_ = std::make_unique<RecordingUpgrade>(journal_, "A", Upgrade::ProcType::None);
        b_ = std::make_unique<RecordingUpgrade>(journal_, "B", Upgrade::ProcType::None);
        a2_ = std::make_unique<RecordingUpgrade>(journal_, "A2", Upgrade::ProcType::None);
        a_->ID = 5;
        b_->ID = 7;
        a2_->ID = 5;
        // a2_ shares id 5 with a_ and stays out of this default catalogue; the loading test adds
        // it to show that one id can match two upgrades.
        playerData().allUpgrades = {a_.get(), b_.get()};
    }

    const std::string& path() { return files().datapath; }
    // Writes the record directly, so a loading test does not depend on the service's own save.
    void Store(const SaveFile& record) {
        std::vector<uint8_t> bytes = record.ToStream();
        std::ofstream(path(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<uint8_t> FileBytes() { return FileBytes(path()); }
    // A file that cannot be opened yields an empty vector and not an error, which the failed-write
    // test relies on when its save folder has become a plain file.
    static std::vector<uint8_t> FileBytes(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    SaveFile Stored() { return Stored(path()); }
    static SaveFile Stored(const std::string& file) {
        SaveFile record;
        std::string error;
        // A parse failure is reported but does not end the test; the caller then compares whatever
        // the record holds.
        EXPECT_TRUE(SaveFile::FromStream(FileBytes(file), record, error)) << error;
        return record;
    }
    // Loads `record` from the file as the first frame would, into a fresh record.
    void Load(const SaveFile& record) {
        Store(record);
        // Replaced so that nothing of an earlier load remains, and the log is cleared so that
        // counts cover this load alone.
        files().CurrentFile = std::make_unique<SaveFile>();
        Debug::Clear();
        files().LoadFile();
    }
    std::vector<std::string> OwnedNames() {
        std::vector<std::string> names;
        for (const Upgrade* u : playerData().skillPointUpgrades) names.push_back(u->UpgradeName);
        return names;
    }
    GameObject& saving() { return *ui().Saving; }

    std::vector<RecordingUpgrade::Call> journal_;
    std::unique_ptr<RecordingUpgrade> a_, b_, a2_;
};

TEST_F(FileManagerTest, FirstStartWithoutAFileKeepsTheFreshRecordAndTheServicesOwnPoints) {
    EXPECT_EQ(path(), dataFolder_ + "/Orvo1.save");
    // The fixture has already run the service's first load by this point, so its one failure line
    // is in the log without any call here.
    EXPECT_EQ(Debug::Count(kLoadFailed), 1u);
    EXPECT_EQ(Debug::LastLine(), kLoadFailed);
    EXPECT_EQ(*files().CurrentFile, SaveFile{});
    // Two separate defaults: the record starts with 250 points and the player data with 2000. A
    // failed load must not copy the first over the second.
    EXPECT_EQ(files().CurrentFile->SkillPoints, 250);
    EXPECT_EQ(playerData().SkillPoints, 2000);
    EXPECT_FALSE(fs::exists(path())) << "a missing file is not created by loading";

    files().SaveFile();
    EXPECT_EQ(Stored().SkillPoints, 2000) << "the service's points, not the record's 250";
    EXPECT_EQ(Debug::LastLine(), "Data Saved");
    // The saving indicator is off again after a successful write; the failure tests below expect
    // it to stay on.
    EXPECT_FALSE(saving().activeSelf());
}

TEST_F(FileManagerTest, LoadingRestoresPointsAndOneUpgradePerStoredIdAndMatch) {
    struct Case {
        const char* name;
        std::vector<int32_t> stored;
        std::vector<const Upgrade*> catalogue;
        std::vector<std::string> ownedBefore;
        std::vector<std::string> ownedAfter;
    };
    // Every stored id is looked up in the whole catalogue and each match is appended. {5, 99, 7}
    // gives A, nothing, B; a single 5 gives A and A2 when both carry that id.
    const Case cases[] = {
        {"an id twice is two stacks", {5, 5}, {a_.get(), b_.get()}, {}, {"A", "A"}},
        {"ids in stored order", {7, 5}, {a_.get(), b_.get()}, {}, {"B", "A"}},
        {"an unknown id adds nothing", {5, 99, 7}, {a_.get(), b_.get()}, {}, {"A", "B"}},
        {"every upgrade carrying the id", {5}, {a_.get(), b_.get(), a2_.get()}, {}, {"A", "A2"}},
        {"the owned list is not cleared first", {5}, {a_.get(), b_.get()}, {"B"}, {"B", "A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        playerData().allUpgrades = c.catalogue;
        // Loading appends to this list, so without the clear the upgrades of the previous case
        // would add up.
        playerData().skillPointUpgrades.clear();
        for (const std::string& n : c.ownedBefore)
            playerData().skillPointUpgrades.push_back(n == "A" ? a_.get() : b_.get());
        SaveFile record;
        record.SkillPoints = 321;
        record.NumberOfRuns = 4;
        record.SkillUpgradeIDs = c.stored;
        Load(record);
        EXPECT_EQ(Debug::Count("Data Loaded"), 1u);
        EXPECT_EQ(*files().CurrentFile, record);
        EXPECT_EQ(playerData().SkillPoints, 321);
        EXPECT_EQ(OwnedNames(), c.ownedAfter);
    }
}

TEST_F(FileManagerTest, SavingWritesTheOwnedUpgradesAsTheyStandNow) {
    SaveFile record;
    // Loading turns {5, 99, 5} into two entries of A. The save rebuilds the ids from those
    // entries, so 99 is lost, while UnlockIDs is passed through.
    record.SkillUpgradeIDs = {5, 99, 5};
    record.UnlockIDs = {3};
    Load(record);
    files().SaveFile();
    EXPECT_EQ(Stored().SkillUpgradeIDs, (std::vector<int32_t>{5, 5})) << "the unknown id is gone";
    EXPECT_EQ(Stored().UnlockIDs, (std::vector<int32_t>{3})) << "kept as it was read";

    playerData().skillPointUpgrades.clear();
    playerData().SkillPoints = 17;
    files().SaveFile();
    EXPECT_TRUE(Stored().SkillUpgradeIDs.empty()) << "an empty list replaces the ids before";
    EXPECT_EQ(Stored().SkillPoints, 17);
    // Saving refreshes the record in memory as well as the file.
    EXPECT_EQ(files().CurrentFile->SkillPoints, 17);
}

TEST_F(FileManagerTest, PlayTimeGrowsInGameplayAndUpgradeSelectionOnly) {
    struct Case {
        MenuState state;
        bool counts;
    } cases[] = {{MenuState::IDLE, false},         {MenuState::GAMEPLAY, true},
                 {MenuState::UPGRADESELECT, true}, {MenuState::DEAD, false},
                 {MenuState::PAUSE, false},        {MenuState::OPTIONS, false},
                 {MenuState::VICTORY, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        ui().menuState = c.state;
        RunFrames(2);  // the time scale of the state is set
        // Measured as a difference, since play time adds up across the cases. Ten frames of 0.02 s
        // give the expected 0.2 s.
        float before = files().CurrentFile->Playtime;
        RunFrames(10);
        float gained = files().CurrentFile->Playtime - before;
        if (c.counts) {
            EXPECT_NEAR(gained, 0.2f, 1e-4f);
        } else {
            EXPECT_EQ(gained, 0.0f);
        }
    }
}

// The flag is copied from the game at a tick and works as a latch: BossKilled going back to false
// does not lower it.
TEST_F(FileManagerTest, BeatenGameIsRaisedAtTheNextTickAfterTheBossDiesAndNeverCleared) {
    game().BossKilled = true;
    EXPECT_FALSE(files().CurrentFile->BeatenGame);
    RunFrames(1);
    EXPECT_TRUE(files().CurrentFile->BeatenGame);
    game().BossKilled = false;  // a new run
    RunFrames(3);
    EXPECT_TRUE(files().CurrentFile->BeatenGame);
    files().SaveFile();
    EXPECT_TRUE(Stored().BeatenGame);
}

TEST_F(FileManagerTest, ADamagedFileIsLoggedKeptAsideAndTheFreshRecordUsed) {
    SaveFile record;
    record.SkillPoints = 5000;
    record.SkillUpgradeIDs = {5};
    std::vector<uint8_t> bytes = record.ToStream();
    // Half of the stream is cut off, so the file exists and opens but cannot be parsed into a
    // record.
    bytes.resize(bytes.size() / 2);
    std::ofstream(path(), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    files().CurrentFile = std::make_unique<SaveFile>();
    Debug::Clear();
    files().LoadFile();

    EXPECT_EQ(Debug::LastLine(), kLoadFailed);
    EXPECT_EQ(Debug::TotalLines(), 2u) << "one detail line, then the message";
    // The detail line must name the file, so that a player's log shows which one failed.
    EXPECT_NE(Debug::Lines()[0].find(path()), std::string::npos) << Debug::Lines()[0];
    EXPECT_EQ(*files().CurrentFile, SaveFile{});
    // Neither the 5000 points nor the id 5 of the damaged file may leak into the player data.
    EXPECT_EQ(playerData().SkillPoints, 2000);
    EXPECT_TRUE(playerData().skillPointUpgrades.empty());
    // The damaged bytes must be found unchanged under the added suffix, so a later save does not
    // destroy the last copy.
    std::ifstream kept(path() + ".unreadable", std::ios::binary);
    EXPECT_EQ(std::vector<uint8_t>(std::istreambuf_iterator<char>(kept), {}), bytes);
}

TEST_F(FileManagerTest, AFileHeldByAnotherOpenerIsNotRead) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "WebAssembly's file systems have no locks between openers";
#endif
    SaveFile record;
    record.SkillPoints = 77;
    Store(record);
    // A flock lock belongs to the open file description, so this second opener conflicts with the
    // service even within one process. LOCK_NB makes the call fail at once where it would
    // otherwise wait.
    int fd = ::open(path().c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    files().CurrentFile = std::make_unique<SaveFile>();
    Debug::Clear();
    files().LoadFile();
    ::close(fd);
    EXPECT_EQ(Debug::LastLine(), kLoadFailed);
    // The fresh record's 250 and not the stored 77 shows that the file's content was not taken.
    EXPECT_EQ(files().CurrentFile->SkillPoints, 250);
}

TEST_F(FileManagerTest, TheRecordIsWrittenWhenTheApplicationQuits) {
    playerData().SkillPoints = 640;
    playerData().skillPointUpgrades = {b_.get()};
    files().CurrentFile->NumberOfRuns = 3;
    // Copied before the shutdown, because path() returns a reference into the service.
    const std::string file = path();
    // No explicit save is made; the shutdown itself has to write the points, the run count and the
    // ids of the owned upgrades.
    Engine::Get().Shutdown();
    SaveFile stored = Stored(file);
    EXPECT_EQ(stored.NumberOfRuns, 3);
    EXPECT_EQ(stored.SkillPoints, 640);
    EXPECT_EQ(stored.SkillUpgradeIDs, (std::vector<int32_t>{7}));
}

// A write that fails leaves the previous file as it was, keeps the indicator on and does not
// claim success; the game goes on.
TEST_F(FileManagerTest, AFailedWriteKeepsThePreviousFile) {
    // Each case blocks the write at a different step. A folder under the temporary name stops the
    // new content from being written beside the old file; a plain file in place of the save folder
    // leaves no place for either. In the second case the step itself deletes the old save, so
    // oldFileStays is false.
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> breakIt;
        bool oldFileStays;
    } cases[] = {
        {"the temporary name is taken by a folder",
         [](const std::string& p) { fs::create_directories(p + ".tmp"); }, true},
        {"the save folder is a file",
         [](const std::string& p) {
             fs::path folder = fs::path(p).parent_path();
             fs::remove_all(folder);
             std::ofstream(folder.string()) << "not a folder";
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also removes the plain file that the second case puts at the folder's path, so the cases
        // do not depend on their order.
        fs::remove_all(dataFolder_);
        fs::create_directories(dataFolder_);
        SaveFile old;
        old.SkillPoints = 11;
        Store(old);
        c.breakIt(path());
        // Read after the breaking step, so the comparison covers the failed save alone.
        std::vector<uint8_t> before = FileBytes();
        playerData().SkillPoints = 999;
        // Counts are taken as a baseline because the log is not cleared between cases.
        const size_t errors = Debug::ErrorCount(), saved = Debug::Count("Data Saved");

        files().SaveFile();
        EXPECT_EQ(Debug::ErrorCount(), errors + 1);
        EXPECT_EQ(Debug::Count("Data Saved"), saved);
        EXPECT_TRUE(saving().activeSelf()) << "the indicator stays on";
        EXPECT_EQ(files().CurrentFile->SkillPoints, 999) << "the record keeps its refreshed fields";
        if (c.oldFileStays) {
            EXPECT_EQ(FileBytes(), before);
        }
        RunFrames(2);  // the game goes on
        // Switched off by hand, so that in the next case the indicator can be on only through that
        // case's own failure.
        saving().SetActive(false);
    }
}

TEST_F(FileManagerTest, AFailedWriteIntoAReadOnlyFolderKeepsThePreviousFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "file permissions do not bind the superuser";
    SaveFile old;
    old.SkillPoints = 11;
    Store(old);
    std::vector<uint8_t> before = FileBytes();
    // Without write permission no entry of the folder can be created, renamed or removed, though
    // the old file can still be read.
    fs::permissions(dataFolder_, fs::perms::owner_read | fs::perms::owner_exec);
    files().SaveFile();
    // Restored before the checks, so that a failed expectation does not leave a folder that cannot
    // be cleaned up.
    fs::permissions(dataFolder_, fs::perms::owner_all);
    EXPECT_EQ(FileBytes(), before);
    EXPECT_TRUE(saving().activeSelf());
    EXPECT_EQ(Debug::Count("Data Saved"), 0u);
}

// The save service's first frame has not run: nothing was read, so nothing may be written
// over the stored progress.
TEST(FileManagerBeforeItsFirstFrameTest, WritesNothing) {
    // This test builds its own folder and service instead of using the fixture, whose setup
    // already runs the first frame. The process id keeps test processes running in parallel apart.
    fs::path folder =
        fs::temp_directory_path() / ("orvo-file-early-" + std::to_string(TestProcessId()));
    fs::remove_all(folder);
    Engine::Get().Reset();
    Application::SetPersistentDataPath(folder.string());
    GameObject& o = CreateGameObject("Services");
    FileManager& files = o.AddComponent<FileManager>();
    // No frame has run since the component was added, so the first load is still outstanding and
    // the save must do nothing.
    files.SaveFile();
    // Shutdown is a second way to a write, as the quitting test shows, and it has to hold back as
    // well.
    Engine::Get().Shutdown();  // quitting before the first frame
    EXPECT_FALSE(fs::exists(folder / "Orvo1.save"));
    Engine::Get().Reset();
    fs::remove_all(folder);
}

}  // namespace
}  // namespace orvo::test
