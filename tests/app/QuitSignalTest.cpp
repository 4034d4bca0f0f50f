#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "Scripts/SaveFile.h"
#include "platform/core/Application.h"
#include "platform/input/InputRecordingFormat.h"
#include "platform/input/InputReplay.h"

extern char** environ;

namespace orvo::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WaitFor(const std::function<bool()>& ready, std::chrono::seconds limit) {
    auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        if (ready()) return true;
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

// The temporary folders of a bot, recording or replay session (the sound library may make
// folders of its own there too).
std::vector<fs::path> SessionFolders(const fs::path& tmp) {
    std::vector<fs::path> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(tmp, ec)) {
        if (entry.path().filename().string().starts_with("orvo-session-"))
            found.push_back(entry.path());
    }
    return found;
}

// A session has started once its save is in place.
bool SessionStarted(const fs::path& tmp) {
    std::error_code ec;
    for (const fs::path& folder : SessionFolders(tmp)) {
        if (fs::exists(folder / "data" / "Orvo1.save", ec)) return true;
    }
    return false;
}

void PutVarint(std::string& out, uint64_t v) {
    while (v >= 0x80) {
        out += static_cast<char>(v | 0x80);
        v >>= 7;
    }
    out += static_cast<char>(v);
}

// A recording of the most frames a recording may hold, all at rest: its replay runs far longer
// than any test waits.
void WriteLongRecording(const fs::path& file) {
    std::string b(InputRecordingFormat::kMagic, sizeof InputRecordingFormat::kMagic);
    b += std::string("\x01\x00", 2);
    std::string build = Application::version();
    PutVarint(b, build.size());
    b += build;
    b += std::string(4, '\0');  // seed 0
    b += '\0';                  // no header fields: character 0
    b += static_cast<char>(InputRecordingFormat::kRepeat);
    PutVarint(b, InputRecordingFormat::kMaxFrames);
    b += static_cast<char>(InputRecordingFormat::kEnd);
    PutVarint(b, InputRecordingFormat::kMaxFrames);
    b += "\x01h";
    std::ofstream(file, std::ios::binary) << b;
}

struct Mode {
    const char* name;
    std::vector<std::string> args;
    bool window = false;
    // A session (bot, recording, replay): its save lives in a temporary folder of its own.
    bool session = false;
};

struct SignalCase {
    Mode mode;
    int signal;
};

void PrintTo(const SignalCase& c, std::ostream* os) {
    *os << c.mode.name << " " << c.signal;
}

std::string CaseName(const ::testing::TestParamInfo<SignalCase>& info) {
    const char* signal = info.param.signal == SIGINT    ? "SIGINT"
                         : info.param.signal == SIGTERM ? "SIGTERM"
                                                        : "SIGHUP";
    return std::string(info.param.mode.name) + "_" + signal;
}

// The game itself, started as a player would start it, with folders of the test's own for its
// save, preferences and temporary files.
class QuitSignalTest : public ::testing::TestWithParam<SignalCase> {
  protected:
    void SetUp() override {
        folder_ = fs::path(::testing::TempDir()) /
                  ("orvo-signal-" + std::to_string(::getpid()) + "-" + CaseName({GetParam(), 0}));
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "tmp");
        fs::create_directories(folder_ / "home");
    }
    void TearDown() override {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        fs::remove_all(folder_);
    }

    void Start(std::vector<std::string> args, bool window) {
        args.insert(args.begin(), ORVO_EXECUTABLE);
        std::vector<std::string> env = {"XDG_DATA_HOME=" + (folder_ / "home").string(),
                                        "XDG_CONFIG_HOME=" + (folder_ / "home").string(),
                                        "TMPDIR=" + (folder_ / "tmp").string(),
                                        "HOME=" + (folder_ / "home").string()};
        for (const char* keep : {"PATH", "DISPLAY", "XAUTHORITY"}) {
            if (const char* v = std::getenv(keep)) env.push_back(std::string(keep) + "=" + v);
        }
        if (window) env.push_back("LIBGL_ALWAYS_SOFTWARE=1");
        std::vector<char*> argv, envp;
        for (std::string& a : args) argv.push_back(a.data());
        for (std::string& e : env) envp.push_back(e.data());
        argv.push_back(nullptr);
        envp.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        std::string out = (folder_ / "out.txt").string();
        posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_adddup2(&files, 1, 2);
        ASSERT_EQ(::posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&files);
    }

    // Sends the signal and waits for the game to end; false when it does not end by itself.
    bool SignalAndWait(int signal, int& status) {
        ::kill(pid_, signal);
        bool ended = WaitFor([&] { return ::waitpid(pid_, &status, WNOHANG) == pid_; }, 60s);
        if (ended) pid_ = -1;
        return ended;
    }

    std::string output() const { return Read(folder_ / "out.txt"); }

    fs::path folder_;
    pid_t pid_ = -1;
};

// The signal ends the game the way closing the window does: it exits by itself, the quit save
// holds the run's play time, and a session's temporary folder is gone.
TEST_P(QuitSignalTest, EndsTheGameThroughTheQuitPath) {
    const SignalCase& c = GetParam();
    if (c.mode.window) {
#ifndef ORVO_HAS_WINDOW
        GTEST_SKIP() << "this build has no window";
#endif
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display to open the window on";
    }
    std::vector<std::string> args = c.mode.args;
    const fs::path recording = folder_ / "take.rec";
    for (std::string& a : args) {
        if (a == "TAKE") a = recording.string();
    }
    if (std::find(c.mode.args.begin(), c.mode.args.end(), "--replay") != c.mode.args.end()) {
        WriteLongRecording(recording);
    }
    const auto started = std::chrono::steady_clock::now();
    Start(args, c.mode.window);
    const fs::path tmp = folder_ / "tmp";
    bool ready = WaitFor(
        [&] {
            return c.mode.session ? SessionStarted(tmp)
                                  : output().find("NavMesh Built") != std::string::npos;
        },
        120s);
    ASSERT_TRUE(ready) << output();
    std::this_thread::sleep_for(300ms);  // a few hundred frames of play

    int status = 0;
    ASSERT_TRUE(SignalAndWait(c.signal, status)) << "the game did not end\n" << output();
    const std::string out = output();
    ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself\n" << out;

    if (c.mode.session) {
        EXPECT_TRUE(SessionFolders(tmp).empty()) << "the session's temporary folder is left behind";
        EXPECT_NE(out.find("end state hash"), std::string::npos) << out;
    } else {
        EXPECT_EQ(WEXITSTATUS(status), 0) << out;
        std::smatch frames;
        ASSERT_TRUE(
            std::regex_search(out, frames, std::regex("quitting on SIG[A-Z]+ after (\\d+)")))
            << out;
        SaveFile stored;
        std::string error;
        std::string bytes = Read(folder_ / "home" / "orvo" / "Orvo1.save");
        ASSERT_TRUE(SaveFile::FromStream(
            std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), stored, error))
            << error << "\n"
            << out;
        // Headless frames last 1/60 s; the window's follow the clock.
        const double wallSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        EXPECT_GT(stored.Playtime, 0.0f);
        EXPECT_LE(stored.Playtime,
                  c.mode.window ? wallSeconds : std::stod(frames[1]) / 60.0 + 0.01);
        EXPECT_EQ(stored.NumberOfRuns, 1);
    }
    if (std::find(c.mode.args.begin(), c.mode.args.end(), "--record") != c.mode.args.end()) {
        InputReplay replay;
        std::string error;
        EXPECT_TRUE(replay.Load(recording.string(), error)) << error;
    }
}

const Mode kHeadless{"headless", {"--headless", "--play", "--seed", "5"}};
const Mode kWindow{"window", {"--play", "--seed", "5"}, true};
const Mode kBot{"bot", {"--headless", "--bot", "--seed", "5", "--runs", "100"}, false, true};
const Mode kRecord{
    "record", {"--headless", "--bot", "--seed", "5", "--record", "TAKE"}, false, true};
const Mode kReplay{"replay", {"--headless", "--replay", "TAKE"}, false, true};
const Mode kWindowRecord{"window_record", {"--record", "TAKE"}, true, true};
const Mode kWindowReplay{"window_replay", {"--replay", "TAKE"}, true, true};

INSTANTIATE_TEST_SUITE_P(
    EveryMode, QuitSignalTest,
    ::testing::Values(SignalCase{kHeadless, SIGINT}, SignalCase{kHeadless, SIGTERM},
                      SignalCase{kHeadless, SIGHUP}, SignalCase{kWindow, SIGINT},
                      SignalCase{kWindow, SIGTERM}, SignalCase{kWindow, SIGHUP},
                      SignalCase{kBot, SIGTERM}, SignalCase{kRecord, SIGINT},
                      SignalCase{kReplay, SIGHUP}, SignalCase{kWindowRecord, SIGHUP},
                      SignalCase{kWindowReplay, SIGINT}),
    CaseName);

}  // namespace
}  // namespace orvo::test
