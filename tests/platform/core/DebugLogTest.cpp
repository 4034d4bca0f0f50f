/*
 * Checks how log lines are split between the console and the log file. SetEcho and SetEchoLevel
 * decide what reaches stderr, while the log in memory and the open file take lines of every level.
 * That logging state is shared through static calls, so the fixture clears the log before a test,
 * and closes the file and resets the echo after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/Debug.h"

namespace orvo {
namespace {

class DebugLogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        path_ = (std::filesystem::path(::testing::TempDir()) / "orvo_debug_log_test.log").string();
        Debug::Clear();
    }
    void TearDown() override {
        // Closed before the file is removed, since some platforms refuse to delete an open file.
        Debug::CloseLogFile();
        Debug::SetEcho(false);
        Debug::SetEchoLevel(LogLevel::Info);
        std::filesystem::remove(path_);
    }
    std::string FileText() const {
        std::ifstream in(path_);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void WriteOneOfEach() {
        Debug::Log("Playing a Sound");
        Debug::LogWarning("save file damaged");
        Debug::LogError("no such screen");
    }
    std::string path_;
};

// The console shows what needs attention; the log and its file keep every line.
TEST_F(DebugLogTest, TheConsoleShowsWarningsAndErrorsWhileTheLogAndItsFileKeepEveryLine) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "node's console cannot be captured from inside WebAssembly";
#endif
    std::string error;
    { std::ofstream(path_) << "a line of the start before\n"; }
    // Opening must discard the older line written above, which FileText would otherwise return
    // first.
    ASSERT_TRUE(Debug::OpenLogFile(path_, error)) << error;
    Debug::SetEcho(true);
    Debug::SetEchoLevel(LogLevel::Warning);
    ::testing::internal::CaptureStderr();
    WriteOneOfEach();
    std::string console = ::testing::internal::GetCapturedStderr();
    // Closed before FileText opens the path again, so that no line is still waiting in a buffer.
    Debug::CloseLogFile();

    EXPECT_EQ(console, "warning: save file damaged\nerror: no such screen\n");
    EXPECT_EQ(FileText(), "Playing a Sound\nwarning: save file damaged\nerror: no such screen\n")
        << "the file holds this start only, every line";
    EXPECT_EQ(Debug::Count("Playing a Sound"), 1u);
}

TEST_F(DebugLogTest, VerboseShowsEveryLineAndAFileThatCannotBeOpenedIsReported) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "node's console cannot be captured from inside WebAssembly";
#endif
    Debug::SetEcho(true);
    Debug::SetEchoLevel(LogLevel::Info);
    ::testing::internal::CaptureStderr();
    WriteOneOfEach();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Playing a Sound\nwarning: save file damaged\nerror: no such screen\n");

    std::string error;
    // The parent folder does not exist, so the open fails. The message must name the file, and
    // logging must go on in memory.
    EXPECT_FALSE(Debug::OpenLogFile(path_ + ".missing-folder/orvo.log", error));
    EXPECT_NE(error.find("orvo.log"), std::string::npos) << error;
    Debug::Log("still kept");
    EXPECT_EQ(Debug::LastLine(), "still kept");
}

}  // namespace
}  // namespace orvo
