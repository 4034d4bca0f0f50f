#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "support/GameFixture.h"

namespace orvo::test {
namespace {

namespace fs = std::filesystem;

// Two records of different sizes, large enough that a write takes a while. (The save copies
// the owned upgrades, none here, into the first list; the second is written as it stands.)
SaveFile Record(int which) {
    SaveFile r;
    r.NumberOfRuns = which;
    r.SkillPoints = which == 0 ? 111 : 222;
    r.UnlockIDs.assign(which == 0 ? 30000 : 12000, which == 0 ? 5 : 9);
    return r;
}

// A child process saves the two records in turn, as fast as it can, and is killed at a random
// moment; afterwards the file must hold one of the two records, complete. Repeated 200 times.
TEST_F(GameTest, ASaveKilledAtAnyMomentLeavesTheOldOrTheNewRecord) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "WebAssembly has no fork to kill a writer with";
#endif
    const std::string path = files().datapath;
    const SaveFile records[2] = {Record(0), Record(1)};
    *files().CurrentFile = records[0];
    playerData().SkillPoints = records[0].SkillPoints;
    files().SaveFile();
    ASSERT_TRUE(fs::exists(path));

    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);
    int interrupted = 0;
    for (int kill = 0; kill < 200; ++kill) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; i ^= 1) {
                *files().CurrentFile = records[i];
                playerData().SkillPoints = records[i].SkillPoints;
                files().SaveFile();
            }
        }
        ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
        if (fs::exists(path + ".tmp")) ++interrupted;

        std::ifstream in(path, std::ios::binary);
        std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        SaveFile read;
        std::string error;
        ASSERT_TRUE(SaveFile::FromStream(bytes, read, error))
            << "after kill " << kill << ": " << error;
        ASSERT_TRUE(read == records[0] || read == records[1]) << "after kill " << kill;
    }
    // How often the kill fell inside a write (the temporary file was left behind).
    RecordProperty("KillsDuringAWrite", interrupted);
}

}  // namespace
}  // namespace orvo::test
