#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string_view>

#include "Scripts/UI/NoticeBanner.h"
#include "platform/core/Debug.h"
#include "support/GameFixture.h"

namespace orvo::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLoadFailed = "Failed to load file or file does not exist";
// The unprivileged user and group of a Debian system.
constexpr uid_t kNobody = 65534;
constexpr int kCannotDropPrivileges = 77;

std::vector<uint8_t> Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& file, const std::vector<uint8_t>& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// Seventeen runs and a beaten game: what must never be replaced by a fresh record.
SaveFile Progress() {
    SaveFile record;
    record.NumberOfRuns = 17;
    record.SkillPoints = 900;
    record.BeatenGame = true;
    return record;
}

// Another process holding an exclusive lock on `path` (created when missing) until destroyed,
// as `flock -x` or a second copy of the game would.
class LockInAnotherProcess {
  public:
    explicit LockInAnotherProcess(const std::string& path) {
        int ready[2], release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(release[1]);  // so that the parent's close is seen as the end
            int fd = ::open(path.c_str(), O_RDONLY | O_CREAT, 0644);
            char c = fd >= 0 && ::flock(fd, LOCK_EX) == 0 ? 'y' : 'n';
            (void)!::write(ready[1], &c, 1);
            (void)!::read(release[0], &c, 1);
            ::_exit(0);
        }
        char c = 'n';
        locked_ = ::read(ready[0], &c, 1) == 1 && c == 'y';
        release_ = release[1];
        ::close(ready[0]);
        ::close(ready[1]);
        ::close(release[0]);
    }
    ~LockInAnotherProcess() {
        if (pid_ <= 0) return;
        ::close(release_);
        ::waitpid(pid_, nullptr, 0);
    }
    bool locked() const { return locked_; }

  private:
    pid_t pid_ = -1;
    int release_ = -1;
    bool locked_ = false;
};

struct ReadFailure {
    const char* name;
    // Puts the player's file (or whatever stands in its place) at `path`.
    std::function<void(const std::string& path)> prepare;
    // What the detail line of the log says.
    const char* logged;
    // What the player is told on screen; empty: nothing (a first start).
    const char* told;
    // The quit save writes the file: it was missing, or it was read whole and refused.
    bool rewritten;
    // The name the refused file is kept under; empty when it is not kept.
    const char* keptAs = "";
    bool progressRead = false;
    bool needsUnprivileged = false;
    // Locked by another process from before the start until after the quit save: the save
    // itself (""), or the lock beside it (".lock"); none when unset.
    const char* lockedByOther = nullptr;
};

void PrintTo(const ReadFailure& c, std::ostream* os) {
    *os << c.name;
}

void StoreProgress(const std::string& path) {
    Write(path, Progress().ToStream());
}

void StoreHalfOfProgress(const std::string& path) {
    std::vector<uint8_t> bytes = Progress().ToStream();
    bytes.resize(bytes.size() / 2);
    Write(path, bytes);
}

const ReadFailure kReadFailures[] = {
    {"missing", [](const std::string&) {}, "No such file", "", true},
    {"empty", [](const std::string& p) { Write(p, {}); }, "kept as", "was kept as", true,
     ".unreadable"},
    {"damaged", StoreHalfOfProgress, "kept as", "was kept as", true, ".unreadable"},
    {"oversized",
     [](const std::string& p) {
         StoreProgress(p);
         fs::resize_file(p, (16u << 20) + 1);
     },
     "more than the", "was kept as", true, ".unreadable"},
    {"write-protected (0444)",
     [](const std::string& p) {
         StoreProgress(p);
         fs::permissions(p, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
     },
     "is write-protected", "write-protected", false, "", true},
    {"unreadable (0000)",
     [](const std::string& p) {
         StoreProgress(p);
         fs::permissions(p, fs::perms::none);
     },
     "Permission denied", "could not be read", false, "", false, true},
    {"locked by another process", StoreProgress, "another program holds it", "could not be read",
     false, "", false, false, ""},
    {"a folder in its place", [](const std::string& p) { fs::create_directories(p); },
     "is not a regular file (a folder)", "could not be read", false},
    {"a FIFO in its place", [](const std::string& p) { ::mkfifo(p.c_str(), 0644); },
     "is not a regular file (a FIFO)", "could not be read", false},
    {".unreadable already a file",
     [](const std::string& p) {
         StoreHalfOfProgress(p);
         Write(p + ".unreadable", {1, 2, 3});
     },
     "kept as", "Orvo1.save.unreadable.2", true, ".unreadable.2"},
    {".unreadable already a folder",
     [](const std::string& p) {
         StoreHalfOfProgress(p);
         fs::create_directories(p + ".unreadable");
     },
     "kept as", "Orvo1.save.unreadable.2", true, ".unreadable.2"},
    {"refused but no name left to keep it under",
     [](const std::string& p) {
         StoreHalfOfProgress(p);
         Write(p + ".unreadable", {});
         for (int n = 2; n <= 100; ++n) Write(p + ".unreadable." + std::to_string(n), {});
     },
     "cannot be kept aside", "could not be read or copied", false},
    {"no lock can be made beside it",
     [](const std::string& p) {
         StoreProgress(p);
         fs::create_directories(p + ".lock");
     },
     "cannot open the lock file", "cannot be locked", false, "", true},
    {"a second copy of the game running", StoreProgress, "another copy of the game",
     "Another copy of the game", false, "", false, false, ".lock"},
};

class SaveReadFailureTest : public GameTest, public ::testing::WithParamInterface<ReadFailure> {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        GameObject& notice = CreateGameObject("Notice");
        banner_ = &notice.AddComponent<NoticeBanner>();
        banner_->label =
            Ref<Text>(CreateGameObject("NoticeText", &notice.transform()).AddComponent<Text>());
    }

    // The session: the file is read, this session makes progress, the game quits.
    void LoadAndQuit(const ReadFailure& c) {
        files().CurrentFile = std::make_unique<SaveFile>();
        Debug::Clear();
        files().LoadFile();
        std::string log;
        for (const std::string& line : Debug::Lines()) log += line + '\n';
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        if (c.progressRead) {
            EXPECT_EQ(*files().CurrentFile, Progress());
            EXPECT_EQ(Debug::Count("Data Loaded"), 1u);
        } else {
            EXPECT_EQ(*files().CurrentFile, SaveFile{}) << "a fresh record is played";
            EXPECT_EQ(Debug::Count(kLoadFailed), 1u);
        }
        if (c.told[0]) {
            EXPECT_NE(banner_->shown().find(c.told), std::string::npos) << banner_->shown();
            EXPECT_TRUE(banner_->label->gameObject().activeSelf());
        } else {
            EXPECT_EQ(banner_->shown(), "");
        }

        playerData().SkillPoints = 4321;  // progress made in this session
        Engine::Get().Shutdown();         // the quit save
    }

    NoticeBanner* banner_ = nullptr;
};

// Whatever way the read fails, the player's file ends the session as it was, unless it was
// missing or read whole and refused (and then its bytes are kept under another name first).
TEST_P(SaveReadFailureTest, LeavesThePlayersFileAsItWasUnlessMissingOrRefused) {
    const ReadFailure& c = GetParam();
#ifdef __EMSCRIPTEN__
    // WebAssembly's file layer has no permission bits, FIFOs, locks or second processes, and
    // cannot stand a file of the oversized case's size in; the browser has none of them either.
    for (std::string_view skipped : {"oversized", "unreadable (0000)", "locked by another process",
                                     "a FIFO in its place", "a second copy of the game running"}) {
        if (c.name == skipped) GTEST_SKIP() << "no " << c.name << " under WebAssembly";
    }
#endif
    // A folder the service has not claimed yet, so that another process can be there first.
    const std::string path = dataFolder_ + "/case/Orvo1.save";
    fs::create_directories(fs::path(path).parent_path());
    files().datapath = path;
    c.prepare(path);
    const bool regular = fs::is_regular_file(fs::symlink_status(path));
    const std::vector<uint8_t> before = regular ? Bytes(path) : std::vector<uint8_t>{};
    const char* suffix = c.lockedByOther;
    std::unique_ptr<LockInAnotherProcess> other;
    if (suffix) {
        other = std::make_unique<LockInAnotherProcess>(path + suffix);
        ASSERT_TRUE(other->locked());
    }

    // As root, a file's permissions bind nobody: the session then runs as an unprivileged user
    // in a process of its own, and the file is judged here afterwards.
    const bool dropPrivileges = c.needsUnprivileged && ::geteuid() == 0;
    const pid_t session = dropPrivileges ? ::fork() : 0;
    if (session > 0) {
        int status = 0;
        ASSERT_EQ(::waitpid(session, &status, 0), session);
        if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotDropPrivileges) {
            GTEST_SKIP() << "no unprivileged user to run as; as root the permissions bind nobody";
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "the unprivileged session failed (its messages are above)";
    } else {
        if (dropPrivileges && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
            ::_exit(kCannotDropPrivileges);
        }
        LoadAndQuit(c);
        if (dropPrivileges) ::_exit(HasFailure() ? 1 : 0);
    }
    other.reset();

    if (c.rewritten) {
        SaveFile stored;
        std::string error;
        ASSERT_TRUE(SaveFile::FromStream(Bytes(path), stored, error)) << error;
        EXPECT_EQ(stored.SkillPoints, 4321);
    } else if (regular) {
        fs::permissions(path, fs::perms::owner_all);
        EXPECT_EQ(Bytes(path), before) << "the player's file is byte-identical";
    } else {
        EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(path)))
            << "what stood in its place is still there";
    }
    if (c.keptAs[0]) {
        EXPECT_EQ(Bytes(path + c.keptAs), before) << "the refused bytes are kept whole";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveReadFailureTest, ::testing::ValuesIn(kReadFailures),
                         [](const auto& info) {
                             std::string name;
                             for (char ch : std::string(info.param.name)) {
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             }
                             return name;
                         });

TEST_F(SaveReadFailureTest, AnEarlierKeptCopyIsNotReplaced) {
    const std::string path = files().datapath;
    Write(path + ".unreadable", {1, 2, 3});
    StoreHalfOfProgress(path);
    files().LoadFile();
    EXPECT_EQ(Bytes(path + ".unreadable"), (std::vector<uint8_t>{1, 2, 3}));
}

// A save that is a link (a folder synchronised elsewhere) stays a link; its target gets the
// new record.
TEST_F(SaveReadFailureTest, ALinkedSaveIsWrittenThroughToItsTarget) {
    const std::string path = files().datapath;
    fs::path elsewhere = fs::path(dataFolder_).parent_path() / "synced";
    fs::create_directories(elsewhere);
    Write(elsewhere / "real.save", Progress().ToStream());
    fs::create_symlink("../synced/real.save", path);
    files().CurrentFile = std::make_unique<SaveFile>();
    files().LoadFile();
    EXPECT_EQ(files().CurrentFile->NumberOfRuns, 17);
    playerData().SkillPoints = 55;
    files().SaveFile();
    EXPECT_TRUE(fs::is_symlink(path));
    SaveFile stored;
    std::string error;
    ASSERT_TRUE(SaveFile::FromStream(Bytes(elsewhere / "real.save"), stored, error)) << error;
    EXPECT_EQ(stored.SkillPoints, 55);
    EXPECT_EQ(stored.NumberOfRuns, 17);
}

}  // namespace
}  // namespace orvo::test
