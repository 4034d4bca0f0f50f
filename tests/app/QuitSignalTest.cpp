/*
 * Starts the real game as a child process, sends it a quit signal and inspects what it leaves
 * behind: exit status, output, save, recording and temporary folders. Each test works in a folder
 * of its own, which holds the child's home, temporary files and captured output. The order is
 * fixed: prepare the input files, start the game, wait until it is visibly playing, signal it, and
 * read the results once it has ended. A last test runs two copies on one save.
 */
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
#include <memory>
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
    // A file that does not exist yet reads as an empty string, so the waiting loops can poll for
    // output from the start.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Checks every 20 ms on a clock that cannot be set back or forward, and returns as soon as the
// condition holds, so a generous limit costs time only when something fails.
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
    // With the error code, a folder that cannot be opened gives an empty range instead of an
    // exception.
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
        // The error code form keeps the check from throwing if the folder disappears in the
        // meantime.
        if (fs::exists(folder / "data" / "Orvo1.save", ec)) return true;
    }
    return false;
}

// Writes seven bits to a byte, lowest first, with the top bit set while more follow. 300 becomes
// 0xAC 0x02: the low seven bits 0x2C with the top bit, then 300 >> 7 = 2.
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
    // The length is given because the second byte is zero, where a plain C string would end.
    b += std::string("\x01\x00", 2);
    std::string build = Application::version();
    PutVarint(b, build.size());
    b += build;
    b += std::string(4, '\0');  // seed 0
    b += '\0';                  // no header fields: character 0
    b += static_cast<char>(InputRecordingFormat::kRepeat);
    // One repeat record stands for all the frames, so the file stays a few bytes long. The same
    // total follows the end marker and has to agree with it.
    PutVarint(b, InputRecordingFormat::kMaxFrames);
    b += static_cast<char>(InputRecordingFormat::kEnd);
    PutVarint(b, InputRecordingFormat::kMaxFrames);
    b += "\x01h";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // game opens it.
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

// GoogleTest finds this by its name and uses it to show the parameter in messages, in place of a
// dump of its bytes.
void PrintTo(const SignalCase& c, std::ostream* os) {
    *os << c.mode.name << " " << c.signal;
}

// Serves as the test's name and as part of its folder's name. GoogleTest accepts only letters,
// digits and underscores here and needs each name to be unique, hence mode names such as
// window_record.
std::string CaseName(const ::testing::TestParamInfo<SignalCase>& info) {
    const char* signal = info.param.signal == SIGINT    ? "SIGINT"
                         : info.param.signal == SIGTERM ? "SIGTERM"
                                                        : "SIGHUP";
    return std::string(info.param.mode.name) + "_" + signal;
}

// The game itself, started as a player would start it, with the folders given for its save,
// preferences and temporary files, its output going to `out`. Killed if still running at the
// end of the test.
class GameProcess {
  public:
    GameProcess(const fs::path& home, const fs::path& tmp, fs::path out,
                std::vector<std::string> args, bool window)
        : out_(std::move(out)) {
        args.insert(args.begin(), ORVO_EXECUTABLE);
        // The environment is built from nothing, so the child cannot reach the save or settings of
        // whoever runs the tests. Only the variables for finding programs and the display are
        // passed on.
        std::vector<std::string> env = {"XDG_DATA_HOME=" + home.string(),
                                        "XDG_CONFIG_HOME=" + home.string(),
                                        "TMPDIR=" + tmp.string(), "HOME=" + home.string()};
        for (const char* keep : {"PATH", "DISPLAY", "XAUTHORITY"}) {
            if (const char* v = std::getenv(keep)) env.push_back(std::string(keep) + "=" + v);
        }
        if (window) env.push_back("LIBGL_ALWAYS_SOFTWARE=1");
        // These arrays point into the strings above, so both lists must be complete before this
        // and stay untouched until the spawn. Each array ends with the null pointer that
        // posix_spawn expects.
        std::vector<char*> argv, envp;
        for (std::string& a : args) argv.push_back(a.data());
        for (std::string& e : env) envp.push_back(e.data());
        argv.push_back(nullptr);
        envp.push_back(nullptr);
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        // Actions run in the order added: standard output is opened on the file first, then
        // standard error is made a copy of it, so both land in one file.
        posix_spawn_file_actions_adddup2(&files, 1, 2);
        // A failure is reported by a nonzero return value. The pid is then set back to -1, so
        // started() is false and the destructor has nothing to kill.
        if (::posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), envp.data()) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&files);
    }
    ~GameProcess() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    // Two copies would both kill and reap the same process.
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // Sends the signal and waits for the game to end; false when it does not end by itself.
    bool SignalAndWait(int signal, int& status) {
        ::kill(pid_, signal);
        // With WNOHANG, waitpid returns 0 while the child runs and its pid once it has ended,
        // which also fills in status.
        bool ended = WaitFor([&] { return ::waitpid(pid_, &status, WNOHANG) == pid_; }, 60s);
        // Once the child is reaped, the system may give its pid to another process, so the
        // destructor must not signal it any more. If the wait timed out, the pid stays and the
        // destructor kills the game.
        if (ended) pid_ = -1;
        return ended;
    }
    std::string output() const { return Read(out_); }

  private:
    fs::path out_;
    pid_t pid_ = -1;
};

fs::path FreshFolder(const std::string& name) {
    // The process id keeps test programs running at the same time apart, and the removal below
    // clears what an earlier run with the same id left.
    fs::path folder =
        fs::path(::testing::TempDir()) / ("orvo-signal-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(folder);
    fs::create_directories(folder / "tmp");
    fs::create_directories(folder / "home");
    return folder;
}

SaveFile StoredSave(const fs::path& home) {
    SaveFile stored;
    std::string error;
    std::string bytes = Read(home / "orvo" / "Orvo1.save");
    // A failed read is recorded but does not stop the test, so the caller still gets a SaveFile
    // back, together with the error text in the log.
    EXPECT_TRUE(SaveFile::FromStream(
        std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), stored, error))
        << error;
    return stored;
}

class QuitSignalTest : public ::testing::TestWithParam<SignalCase> {
  protected:
    // The 0 fills the parameter index, which CaseName does not use.
    void SetUp() override { folder_ = FreshFolder(CaseName({GetParam(), 0})); }
    void TearDown() override {
        // The game goes first: a process still running would otherwise be writing into the folder
        // while it is removed.
        game_.reset();
        fs::remove_all(folder_);
    }

    void Start(std::vector<std::string> args, bool window) {
        game_ = std::make_unique<GameProcess>(folder_ / "home", folder_ / "tmp",
                                              folder_ / "out.txt", std::move(args), window);
        ASSERT_TRUE(game_->started());
    }
    bool SignalAndWait(int signal, int& status) { return game_->SignalAndWait(signal, status); }
    std::string output() const { return game_->output(); }

    fs::path folder_;
    std::unique_ptr<GameProcess> game_;
};

// The signal ends the game the way closing the window does: it exits by itself, the quit save
// holds the run's play time, and a session's temporary folder is gone.
TEST_P(QuitSignalTest, EndsTheGameThroughTheQuitPath) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "WebAssembly starts no processes to signal";
#endif
    const SignalCase& c = GetParam();
    if (c.mode.window) {
#ifndef ORVO_HAS_WINDOW
        GTEST_SKIP() << "this build has no window";
#endif
        // The window may be compiled in and still have nowhere to open, so this is decided when
        // the test runs.
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display to open the window on";
    }
    std::vector<std::string> args = c.mode.args;
    const fs::path recording = folder_ / "take.rec";
    // TAKE stands for a path that is known only now. The replacement is made in a copy, since the
    // parameter itself is constant.
    for (std::string& a : args) {
        if (a == "TAKE") a = recording.string();
    }
    if (std::find(c.mode.args.begin(), c.mode.args.end(), "--replay") != c.mode.args.end()) {
        // A replay needs its recording before the game starts, whereas a recording run writes the
        // file itself.
        WriteLongRecording(recording);
    }
    // Taken before the start, so the measured time also covers loading and can only exceed the
    // play time.
    const auto started = std::chrono::steady_clock::now();
    Start(args, c.mode.window);
    const fs::path tmp = folder_ / "tmp";
    // A session shows itself by the save in its temporary folder; plain play is recognised by a
    // line in its output.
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
    // A process that handles the signal and returns exits normally. One killed by the signal would
    // also have ended the wait, so the two are told apart here.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself\n" << out;

    if (c.mode.session) {
        EXPECT_TRUE(SessionFolders(tmp).empty()) << "the session's temporary folder is left behind";
        EXPECT_NE(out.find("end state hash"), std::string::npos) << out;
    } else {
        EXPECT_EQ(WEXITSTATUS(status), 0) << out;
        std::smatch frames;
        // The match keeps positions inside out, which is why the output is held in a named string
        // until the frame count has been read.
        ASSERT_TRUE(
            std::regex_search(out, frames, std::regex("quitting on SIG[A-Z]+ after (\\d+)")))
            << out;
        SaveFile stored = StoredSave(folder_ / "home");
        // Headless frames last 1/60 s; the window's follow the clock.
        const double wallSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        EXPECT_GT(stored.Playtime, 0.0f);
        // After 300 headless frames the limit is 300 / 60 + 0.01 = 5.01 s, with the last part for
        // rounding. In a window it is the time elapsed since before the start.
        EXPECT_LE(stored.Playtime,
                  c.mode.window ? wallSeconds : std::stod(frames[1]) / 60.0 + 0.01);
        // The home folder was new, so this run is the only one to count.
        EXPECT_EQ(stored.NumberOfRuns, 1);
    }
    if (std::find(c.mode.args.begin(), c.mode.args.end(), "--record") != c.mode.args.end()) {
        // Loading the file shows that a recording cut short by the signal was still finished
        // properly.
        InputReplay replay;
        std::string error;
        EXPECT_TRUE(replay.Load(recording.string(), error)) << error;
    }
}

const Mode kHeadless{"headless", {"--headless", "--play", "--seed", "5", "--verbose"}};
const Mode kWindow{"window", {"--play", "--seed", "5", "--verbose"}, true};
// A hundred runs keep the bot busy, so the signal meets a game in progress.
const Mode kBot{"bot", {"--headless", "--bot", "--seed", "5", "--runs", "100"}, false, true};
const Mode kRecord{
    "record", {"--headless", "--bot", "--seed", "5", "--record", "TAKE"}, false, true};
const Mode kReplay{"replay", {"--headless", "--replay", "TAKE"}, false, true};
const Mode kWindowRecord{"window_record", {"--record", "TAKE"}, true, true};
const Mode kWindowReplay{"window_replay", {"--replay", "TAKE"}, true, true};

// Plain play gets all three signals, with and without a window; each of the five sessions gets
// one. That makes 11 cases and not the full 21, as each starts a game of its own.
INSTANTIATE_TEST_SUITE_P(
    EveryMode, QuitSignalTest,
    ::testing::Values(SignalCase{kHeadless, SIGINT}, SignalCase{kHeadless, SIGTERM},
                      SignalCase{kHeadless, SIGHUP}, SignalCase{kWindow, SIGINT},
                      SignalCase{kWindow, SIGTERM}, SignalCase{kWindow, SIGHUP},
                      SignalCase{kBot, SIGTERM}, SignalCase{kRecord, SIGINT},
                      SignalCase{kReplay, SIGHUP}, SignalCase{kWindowRecord, SIGHUP},
                      SignalCase{kWindowReplay, SIGINT}),
    CaseName);

// Two copies of the game started together on one save: the one that owns the save plays and
// saves, the other says so and writes nothing, so the first one's progress is not lost to the
// last writer.
TEST(TwoCopiesTest, TheSecondCopyOnOneSaveDoesNotWriteOverTheFirst) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "WebAssembly starts no second process";
#endif
    const fs::path folder = FreshFolder("two-copies");
    const fs::path home = folder / "home";
    // Two values unlike those of a new save, so a save that was replaced rather than continued
    // would be noticed.
    SaveFile progress;
    progress.NumberOfRuns = 17;
    progress.BeatenGame = true;
    fs::create_directories(home / "orvo");
    std::vector<uint8_t> bytes = progress.ToStream();
    std::ofstream(home / "orvo" / "Orvo1.save", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    const std::vector<std::string> args = {"--headless", "--play", "--seed", "5", "--verbose"};
    // Both share the home and temporary folders, which brings about the conflict, but write
    // separate output files so their messages can be told apart.
    GameProcess first(home, folder / "tmp", folder / "first.txt", args, false);
    GameProcess second(home, folder / "tmp", folder / "second.txt", args, false);
    ASSERT_TRUE(first.started() && second.started());
    auto running = [](const GameProcess& g) {
        return g.output().find("NavMesh Built") != std::string::npos;
    };
    // Both must be playing before either is signalled. Otherwise the first could be gone before
    // the second looked at the save.
    ASSERT_TRUE(WaitFor([&] { return running(first) && running(second); }, 120s));
    int status = 0;
    ASSERT_TRUE(first.SignalAndWait(SIGTERM, status));
    ASSERT_TRUE(second.SignalAndWait(SIGTERM, status));

    const std::string outputs[] = {first.output(), second.output()};
    // Which copy gets the save depends on timing, so the messages are counted over both outputs
    // and no particular winner is expected.
    int held = 0, saved = 0;
    for (const std::string& out : outputs) {
        held += out.find("another copy of the game uses these files") != std::string::npos;
        saved += out.find("Data Saved") != std::string::npos;
    }
    EXPECT_EQ(held, 1) << outputs[0] << "\n----\n" << outputs[1];
    EXPECT_EQ(saved, 1) << "only the copy that owns the save writes it";
    SaveFile stored = StoredSave(home);
    // Two copies that each added one to 17 would both store 18, so this number says that the old
    // progress was carried on; the count of saves above says that only one copy wrote.
    EXPECT_EQ(stored.NumberOfRuns, 18) << "the owner's 17 runs and its own";
    EXPECT_TRUE(stored.BeatenGame);
    fs::remove_all(folder);
}

}  // namespace
}  // namespace orvo::test
