/*
 * Checks that the preference store keeps typed values across save and reload and copes with
 * damaged, oversized, linked or unreadable files. Values go in through the setters, Save writes
 * them as lines of type, key and value separated by tabs, and Reload makes the store forget what
 * it holds, so that later reads come from disk. The fixture points the config path at a folder of
 * its own and reloads whenever the path or the file changes behind the store's back. Warnings are
 * checked through the debug log, which some tests clear first to see only the messages of a later
 * step.
 */
#include "platform/prefs/PlayerPrefs.h"
#include "support/ProcessId.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/GameLoop.h"
#include "support/EngineFixture.h"

namespace orvo {
namespace {

namespace fs = std::filesystem;

// Every test gets its own config folder and a store that reads it afresh.
class PlayerPrefsTest : public test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps test programs running at the same time apart, and the test name
        // separates the tests within one program.
        folder_ = fs::temp_directory_path() /
                  ("orvo-prefs-" + std::to_string(TestProcessId()) + "-" + info->name());
        // Clears what an earlier run may have left. The folder is not created here, so the first
        // Save has to do that itself.
        fs::remove_all(folder_);
        Application::SetConfigPath(folder_.string());
        // The store outlives a single test, so values from the previous one must be dropped once
        // the path is set.
        PlayerPrefs::Reload();
    }
    void TearDown() override {
        // Forgets the test's values, saved or not, before its folder goes away.
        PlayerPrefs::Reload();
        fs::remove_all(folder_);
        EngineTest::TearDown();
    }
    void WriteFile(const std::string& content) {
        fs::create_directories(folder_);
        // Binary mode keeps the line ends just as given. The stream is a temporary that closes at
        // the end of this statement, so the content is on disk before the reload.
        std::ofstream(PlayerPrefs::filePath(), std::ios::binary) << content;
        PlayerPrefs::Reload();
    }
    std::string ReadFile() const {
        // Gives the raw text past the store's own parsing. A file that cannot be opened yields an
        // empty string.
        std::ifstream in(PlayerPrefs::filePath(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path folder_;
};

TEST_F(PlayerPrefsTest, ValuesOfEveryTypeSurviveSaveAndReload) {
    PlayerPrefs::SetInt("Resolution", 3);
    // The smallest int, written as a subtraction because 2147483648 alone does not fit an int.
    PlayerPrefs::SetInt("Negative", -2147483647 - 1);
    PlayerPrefs::SetFloat("MasterVol", 0.1f);
    PlayerPrefs::SetFloat("SFXVol", 1e-7f);
    PlayerPrefs::SetString("SavedSettings", "Saved");
    // Tab and line feed separate fields and lines in the file, so they must be escaped there, and
    // so must the backslash that escapes them.
    PlayerPrefs::SetString("Odd text", "tab\there\nnew line \\ backslash");
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("Resolution"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("Negative"), -2147483647 - 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("MasterVol"), 0.1f);  // exact: shortest round-trip form
    EXPECT_EQ(PlayerPrefs::GetFloat("SFXVol"), 1e-7f);
    EXPECT_EQ(PlayerPrefs::GetString("SavedSettings"), "Saved");
    EXPECT_EQ(PlayerPrefs::GetString("Odd text"), "tab\there\nnew line \\ backslash");
    // No temporary neighbour may stay behind after a successful save.
    EXPECT_FALSE(fs::exists(PlayerPrefs::filePath() + ".tmp"));
}

TEST_F(PlayerPrefsTest, MissingKeysAndOtherTypesReadAsTheFallback) {
    PlayerPrefs::SetFloat("MasterVol", 0.5f);
    // Types are not converted: the stored 0.5 does not read as 0 but gives the fallback 7,
    // although HasKey still finds the key.
    EXPECT_EQ(PlayerPrefs::GetInt("MasterVol", 7), 7);
    EXPECT_EQ(PlayerPrefs::GetString("MasterVol"), "");
    EXPECT_EQ(PlayerPrefs::GetInt("Nothing"), 0);
    EXPECT_EQ(PlayerPrefs::GetFloat("Nothing", 2.5f), 2.5f);
    EXPECT_TRUE(PlayerPrefs::HasKey("MasterVol"));

    PlayerPrefs::SetInt("MasterVol", 1);  // a new type replaces the old value
    EXPECT_EQ(PlayerPrefs::GetInt("MasterVol"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("MasterVol", -1.0f), -1.0f);

    PlayerPrefs::DeleteKey("MasterVol");
    EXPECT_FALSE(PlayerPrefs::HasKey("MasterVol"));
}

TEST_F(PlayerPrefsTest, DeletedKeysStayDeletedAfterSave) {
    PlayerPrefs::SetInt("A", 1);
    PlayerPrefs::SetInt("B", 2);
    // Puts A on disk first, so the second save has to take it out again and not merely leave it
    // unwritten.
    PlayerPrefs::Save();
    PlayerPrefs::DeleteKey("A");
    PlayerPrefs::Save();
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("A"));
    EXPECT_EQ(PlayerPrefs::GetInt("B"), 2);
}

struct DamagedFileCase {
    const char* what;
    const char* badLine;
};

class DamagedPrefsFileTest : public PlayerPrefsTest,
                             public ::testing::WithParamInterface<DamagedFileCase> {};

// Only the damaged line reads as missing: the values before and after it are kept, and one
// warning names the file and the line.
TEST_P(DamagedPrefsFileTest, IsReadAroundTheDamage) {
    WriteFile(std::string("int\tResolution\t2\nfloat\tMasterVol\t0.5\n") + GetParam().badLine +
              "int\tVSync\t1\n");
    EXPECT_EQ(PlayerPrefs::GetInt("Resolution"), 2);
    EXPECT_EQ(PlayerPrefs::GetFloat("MasterVol"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("VSync"), 1);
    EXPECT_EQ(Debug::Count("preferences: " + PlayerPrefs::filePath() +
                           " is damaged at line 3; that line reads as missing"),
              1u);
}

// A number has to be used up whole and fit its type: "1x" is not read as 1, and 99999999999,
// beyond the int limit of 2147483647, is not clamped.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedPrefsFileTest,
    ::testing::Values(DamagedFileCase{"garbage", "\x01\x02 binary junk\n"},
                      DamagedFileCase{"unknown type", "double\tFPS\t1\n"},
                      DamagedFileCase{"number with junk", "int\tFPS\t1x\n"},
                      DamagedFileCase{"number too large", "int\tFPS\t99999999999\n"},
                      DamagedFileCase{"float not finite", "float\tSFXVol\tnan\n"},
                      DamagedFileCase{"missing value field", "int\tFPS\n"},
                      DamagedFileCase{"empty key", "int\t\t1\n"},
                      DamagedFileCase{"bad escape", "text\tName\tab\\q\n"}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so "empty key"
        // becomes "empty_key". The descriptions must stay unique and free of other punctuation.
        std::string name = info.param.what;
        for (char& c : name) {
            if (c == ' ') c = '_';
        }
        return name;
    });

TEST_F(PlayerPrefsTest, ALastLineCutOffWhileWritingReadsAsMissing) {
    // "1280" cut to "12" must not come back as a valid 12.
    WriteFile("int\tFPS\t1\nint\tWidth\t12");
    EXPECT_EQ(PlayerPrefs::GetInt("FPS"), 1);
    // The text parses as a number, so the missing line feed is the only sign of the cut. A last
    // line without one counts as damaged.
    EXPECT_FALSE(PlayerPrefs::HasKey("Width"));
    EXPECT_TRUE(Debug::Contains("is damaged at line 2"));
}

TEST_F(PlayerPrefsTest, SavingOverADamagedFileKeepsTheValidPartAndNewValues) {
    WriteFile("int\tFPS\t1\n\xff\xfe");
    PlayerPrefs::SetString("SavedSettings", "Saved");
    ASSERT_TRUE(PlayerPrefs::Save());
    // Drops the warning from reading the damaged file, so the check at the end sees only the
    // second read.
    Debug::Clear();
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("FPS"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("SavedSettings"), "Saved");
    // The save wrote the file anew from the valid values, so the damaged bytes are gone.
    EXPECT_FALSE(Debug::Contains("damaged"));
}

TEST_F(PlayerPrefsTest, AnUnwritableFolderFailsTheSaveAndKeepsTheValues) {
    // The config "folder" is a plain file, so nothing can be created inside it.
    fs::create_directories(folder_);
    fs::path blocker = folder_ / "not-a-folder";
    std::ofstream(blocker) << "x";
    Application::SetConfigPath(blocker.string());
    // The store does not follow a change of path by itself here; the reload makes it look at the
    // new place.
    PlayerPrefs::Reload();
    PlayerPrefs::SetInt("FPS", 0);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(PlayerPrefs::hasUnsavedChanges());
    // The fallback of 5 differs from the stored 0, so a value lost in the failed save would show.
    EXPECT_EQ(PlayerPrefs::GetInt("FPS", 5), 0);
    EXPECT_TRUE(Debug::Contains("preferences: cannot write"));
}

TEST_F(PlayerPrefsTest, TheLoopWritesUnsavedChangesAtApplicationEnd) {
    // The hook main() sets: the engine's loop itself knows nothing of the store.
    Application::SetEndHook(&PlayerPrefs::Flush);
    PlayerPrefs::SetInt("WindowMode", 2);
    HeadlessBackend backend;
    RunGameLoop(backend, 3);
    // The hook is global to the program and would otherwise still run in later tests.
    Application::SetEndHook({});
    EXPECT_FALSE(PlayerPrefs::hasUnsavedChanges());
    // Looks at the file itself, since reading through the store would also succeed from memory.
    EXPECT_NE(ReadFile().find("int\tWindowMode\t2\n"), std::string::npos);
}

// A file saved by an editor that ends its lines in "\r\n" reads like one with "\n".
TEST_F(PlayerPrefsTest, LinesEndingInCarriageReturnAndLineFeedReadWhole) {
    WriteFile("# header\r\nint\tFPS\t1\r\nfloat\tMasterVol\t0.5\r\ntext\tSavedSettings\tSaved\r\n");
    EXPECT_EQ(PlayerPrefs::GetInt("FPS"), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("MasterVol"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("SavedSettings"), "Saved");
    // No message at all: the header line is accepted as a comment and the carriage returns are not
    // taken for damage.
    EXPECT_EQ(Debug::TotalLines(), 0u) << Debug::LastLine();
}

// A file of thousands of bad lines names the first few and counts the rest in one line.
TEST_F(PlayerPrefsTest, ManyDamagedLinesAreNamedFirstThenCounted) {
    std::string content = "int\tFPS\t1\n";
    for (int i = 0; i < 20000; ++i) content += "junk\n";
    WriteFile(content + "int\tVSync\t1\n");
    EXPECT_EQ(PlayerPrefs::GetInt("VSync"), 1);
    EXPECT_EQ(Debug::TotalLines(), 6u);
    EXPECT_TRUE(Debug::Contains("is damaged at line 6;"));
    EXPECT_FALSE(Debug::Contains("is damaged at line 7;"));
    EXPECT_EQ(Debug::LastLine(), "preferences: " + PlayerPrefs::filePath() +
                                     " has 19995 more damaged lines; they read as missing");
}

// What stands in the file's place and cannot be a preference file is not read (a FIFO would
// block, a device never end) and not written over: every setting reads as missing.
TEST_F(PlayerPrefsTest, AFifoADeviceOrAHugeFileIsNotReadAndAFifoOrDeviceNotReplaced) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "WebAssembly's file layer has no FIFOs or devices";
#endif
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> put;
        const char* logged;
        // Whether Save may put a new file in place. An oversized regular file may be replaced, a
        // FIFO or device may not.
        bool replacedAtSave;
    } cases[] = {
        {"FIFO", [](const std::string& p) { ::mkfifo(p.c_str(), 0644); }, "(a FIFO)", false},
        {"link to a device", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
         "(a device)", false},
        {"over a megabyte",
         [](const std::string& p) {
             std::ofstream(p) << "int\tFPS\t1\n";
             // Pads the file to one byte over the limit. The valid first line stays in place, so
             // finding FPS would mean that part of the file had been read.
             fs::resize_file(p, (1u << 20) + 1);
         },
         "more than the 1048576 allowed", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes a link itself and not what it points to, so the device survives the clean-up
        // between cases.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        const std::string path = PlayerPrefs::filePath();
        c.put(path);
        PlayerPrefs::Reload();
        // The message is still expected below, so the file is read at the first access after a
        // reload and not by Reload itself.
        Debug::Clear();
        EXPECT_FALSE(PlayerPrefs::HasKey("FPS"));
        EXPECT_TRUE(Debug::Contains(c.logged)) << Debug::LastLine();
        PlayerPrefs::SetInt("FPS", 0);
        EXPECT_EQ(PlayerPrefs::Save(), c.replacedAtSave);
        // symlink_status does not follow links, so a link that was left alone is seen as a link
        // and not as its target.
        EXPECT_EQ(fs::is_regular_file(fs::symlink_status(path)), c.replacedAtSave);
    }
    EXPECT_TRUE(fs::is_character_file("/dev/zero"));
}

// A preference file that is a link stays a link; the values go to its target.
TEST_F(PlayerPrefsTest, ALinkedFileIsWrittenThroughToItsTarget) {
    fs::create_directories(folder_ / "elsewhere");
    std::ofstream(folder_ / "elsewhere" / "prefs.txt") << "int\tFPS\t1\n";
    // A relative target is resolved from the folder that holds the link, not from the working
    // directory.
    fs::create_symlink("elsewhere/prefs.txt", PlayerPrefs::filePath());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("FPS"), 1);
    PlayerPrefs::SetInt("VSync", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    // Moving a new file over the path would replace the link and leave the target with old values.
    EXPECT_TRUE(fs::is_symlink(PlayerPrefs::filePath()));
    std::ifstream in(folder_ / "elsewhere" / "prefs.txt");
    std::string target((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(target.find("int\tVSync\t1\n"), std::string::npos) << target;
    EXPECT_NE(target.find("int\tFPS\t1\n"), std::string::npos) << target;
}

// As root, permissions bind nobody: the store is then read in a process of its own that runs
// as the unprivileged user.
TEST_F(PlayerPrefsTest, AFileThatCannotBeReadIsLeftAsItIs) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "WebAssembly's file layer does not refuse by permission bits";
#endif
    WriteFile("int\tFPS\t1\n");
    fs::permissions(PlayerPrefs::filePath(), fs::perms::none);
    const bool dropPrivileges = ::geteuid() == 0;
    // Forks only as root. Otherwise session is 0 as it is in the child, so the same branch below
    // runs directly in the test's own process.
    const pid_t session = dropPrivileges ? ::fork() : 0;
    if (session > 0) {
        int status = 0;
        ASSERT_EQ(::waitpid(session, &status, 0), session);
        // The child's exit code 77 means it could not change its user, which says nothing about
        // the store, so the test is skipped.
        if (WIFEXITED(status) && WEXITSTATUS(status) == 77) GTEST_SKIP() << "no user to run as";
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "the unprivileged session failed (its messages are above)";
    } else {
        // The group goes first: once the user is changed, the process no longer has the right to
        // change its group.
        if (dropPrivileges && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(77);
        PlayerPrefs::Reload();
        EXPECT_FALSE(PlayerPrefs::HasKey("FPS"));
        EXPECT_TRUE(Debug::Contains("Permission denied"));
        PlayerPrefs::SetInt("FPS", 0);
        // A user who owns the folder could still replace the file there, so the store itself must
        // refuse to write over values it could not read.
        EXPECT_FALSE(PlayerPrefs::Save());
        // Failures recorded in the child stay in its memory, so the exit code carries them to the
        // parent. _exit also keeps the child from going on with the remaining tests.
        if (dropPrivileges) ::_exit(HasFailure() ? 1 : 0);
    }
    // Gives back the right to read, so that the content can be compared with what was written at
    // the start.
    fs::permissions(PlayerPrefs::filePath(), fs::perms::owner_all);
    EXPECT_EQ(ReadFile(), "int\tFPS\t1\n");
}

}  // namespace
}  // namespace orvo
