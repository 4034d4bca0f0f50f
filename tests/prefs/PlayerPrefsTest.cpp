/*
 * Checks the preferences store by way of its file: values are set, saved and read back after a
 * reload, and damaged files are written by hand to see which values survive. The store is reached
 * through static calls and so outlives a single test, which is why the fixture redirects the
 * config path and reloads around each one. WriteFile ends with a reload too, so a test can query
 * the store straight after it. In the file each value is one line of type, key and value,
 * separated by tabs and ended by a newline.
 */
#include "platform/prefs/PlayerPrefs.h"
#include "support/ProcessId.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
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
        // does the same for tests within one process.
        folder_ = fs::temp_directory_path() /
                  ("orvo-prefs-" + std::to_string(TestProcessId()) + "-" + info->name());
        fs::remove_all(folder_);
        Application::SetConfigPath(folder_.string());
        // The reload must follow SetConfigPath, so that the store reads from the new folder and
        // not from the previous one.
        PlayerPrefs::Reload();
    }
    void TearDown() override {
        PlayerPrefs::Reload();
        fs::remove_all(folder_);
        EngineTest::TearDown();
    }
    void WriteFile(const std::string& content) {
        // The name of a parameterised test contains a slash, which makes folder_ two levels deep,
        // so the parent has to be created as well.
        fs::create_directories(folder_);
        // The temporary stream closes at the end of this statement, so the content is on file
        // before Reload reads it. Binary mode keeps the bytes as given.
        std::ofstream(PlayerPrefs::filePath(), std::ios::binary) << content;
        PlayerPrefs::Reload();
    }
    std::string ReadFile() const {
        std::ifstream in(PlayerPrefs::filePath(), std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path folder_;
};

TEST_F(PlayerPrefsTest, ValuesOfEveryTypeSurviveSaveAndReload) {
    PlayerPrefs::SetInt("Resolution", 3);
    // The smallest int is written as a subtraction because 2147483648 does not fit in an int, so
    // its negation would not be an int literal.
    PlayerPrefs::SetInt("Negative", -2147483647 - 1);
    PlayerPrefs::SetFloat("MasterVol", 0.1f);
    PlayerPrefs::SetFloat("SFXVol", 1e-7f);
    PlayerPrefs::SetString("SavedSettings", "Saved");
    // Tab and newline separate fields and lines in the file, so this value survives only if they
    // are escaped, and the backslash along with them.
    PlayerPrefs::SetString("Odd text", "tab\there\nnew line \\ backslash");
    ASSERT_TRUE(PlayerPrefs::Save());

    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("Resolution"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("Negative"), -2147483647 - 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("MasterVol"), 0.1f);  // exact: shortest round-trip form
    EXPECT_EQ(PlayerPrefs::GetFloat("SFXVol"), 1e-7f);
    EXPECT_EQ(PlayerPrefs::GetString("SavedSettings"), "Saved");
    EXPECT_EQ(PlayerPrefs::GetString("Odd text"), "tab\there\nnew line \\ backslash");
    EXPECT_FALSE(fs::exists(PlayerPrefs::filePath() + ".tmp"));
}

TEST_F(PlayerPrefsTest, MissingKeysAndOtherTypesReadAsTheFallback) {
    PlayerPrefs::SetFloat("MasterVol", 0.5f);
    // A value is not converted between types: the stored 0.5 gives the fallback 7, not a truncated
    // 0. The key still counts as present.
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
    // This save puts A into the file first; without it the second save would have nothing to
    // remove.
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
    // The damaged line is the third of four. Each badLine brings its own newline, without which
    // the VSync line would run into it and be lost as well.
    WriteFile(std::string("int\tResolution\t2\nfloat\tMasterVol\t0.5\n") + GetParam().badLine +
              "int\tVSync\t1\n");
    EXPECT_EQ(PlayerPrefs::GetInt("Resolution"), 2);
    EXPECT_EQ(PlayerPrefs::GetFloat("MasterVol"), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("VSync"), 1);
    EXPECT_EQ(Debug::Count("preferences: " + PlayerPrefs::filePath() +
                           " is damaged at line 3; that line reads as missing"),
              1u);
}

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
        // GoogleTest accepts only letters, digits and underscores in parameter names, so "unknown
        // type" becomes "unknown_type".
        std::string name = info.param.what;
        for (char& c : name) {
            if (c == ' ') c = '_';
        }
        return name;
    });

TEST_F(PlayerPrefsTest, ALastLineCutOffWhileWritingReadsAsMissing) {
    // "1280" cut to "12" must not come back as a valid 12.
    WriteFile("int\tFPS\t1\nint\tWidth\t12");
    // The missing newline at the end is what marks the Width line as cut off; "12" by itself would
    // parse as a number.
    EXPECT_EQ(PlayerPrefs::GetInt("FPS"), 1);
    EXPECT_FALSE(PlayerPrefs::HasKey("Width"));
    EXPECT_TRUE(Debug::Contains("is damaged at line 2"));
}

TEST_F(PlayerPrefsTest, SavingOverADamagedFileKeepsTheValidPartAndNewValues) {
    WriteFile("int\tFPS\t1\n\xff\xfe");
    PlayerPrefs::SetString("SavedSettings", "Saved");
    ASSERT_TRUE(PlayerPrefs::Save());
    // Clears the warning from the first load, so that the check below sees only what the reload of
    // the saved file reports.
    Debug::Clear();
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("FPS"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("SavedSettings"), "Saved");
    EXPECT_FALSE(Debug::Contains("damaged"));
}

TEST_F(PlayerPrefsTest, AnUnwritableFolderFailsTheSaveAndKeepsTheValues) {
    // The config "folder" is a plain file, so nothing can be created inside it.
    fs::create_directories(folder_);
    fs::path blocker = folder_ / "not-a-folder";
    std::ofstream(blocker) << "x";
    // The blocker lies inside folder_, so TearDown still removes it although the config path now
    // points elsewhere.
    Application::SetConfigPath(blocker.string());
    PlayerPrefs::Reload();
    PlayerPrefs::SetInt("FPS", 0);
    EXPECT_FALSE(PlayerPrefs::Save());
    // A failed save leaves the changes marked as unsaved, so a later save still has them to write.
    // The fallback 5 below tells a stored 0 from a missing key.
    EXPECT_TRUE(PlayerPrefs::hasUnsavedChanges());
    EXPECT_EQ(PlayerPrefs::GetInt("FPS", 5), 0);
    EXPECT_TRUE(Debug::Contains("preferences: cannot write"));
}

TEST_F(PlayerPrefsTest, TheLoopWritesUnsavedChangesAtApplicationEnd) {
    PlayerPrefs::SetInt("WindowMode", 2);
    HeadlessBackend backend;
    RunGameLoop(backend, 3);
    EXPECT_FALSE(PlayerPrefs::hasUnsavedChanges());
    // Reads the file itself, since the store would return 2 from memory even if nothing had been
    // written.
    EXPECT_NE(ReadFile().find("int\tWindowMode\t2\n"), std::string::npos);
}

}  // namespace
}  // namespace orvo
