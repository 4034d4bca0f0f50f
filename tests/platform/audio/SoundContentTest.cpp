/*
 * Follows sound content from its JSON to what comes out of it: refusal of bad values, export to
 * WAV, the data folder lookup, and sounds played by pooled objects. The SoundContentTest cases
 * work on the real content and write below folder_, while PooledSoundTest fills the global
 * ContentLibrary with fourteen equal effects and reads small JSON texts instead. The export tests
 * load the content first, because the files are written from the clips the library holds.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include <filesystem>
#include <fstream>
#include <memory>

#include "Scripts/Singletons/AudioManager.h"
#include "authoring/tools/AudioExport.h"
#include "authoring/content/ContentErrors.h"
#include "authoring/content/ContentLibrary.h"
#include "authoring/content/GameContent.h"
#include "authoring/content/PooledObjectContent.h"
#include "platform/audio/WavWriter.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Engine.h"
#include "support/ContentCopyFixture.h"
#include "support/GameFixture.h"

namespace orvo::test {
namespace {

namespace fs = std::filesystem;

using SoundContentTest = ContentCopyTest;

TEST_F(SoundContentTest, BadSoundAndMusicContentIsRefusedWithFileFieldAndReason) {
    // Each entry names a file, a piece of its text, the altered piece and the expected message.
    // The limits show in the messages: id 14 with a list ending at 13, E7 for a flute that stops
    // at A6, a cutoffEnd of 28000 against at most 20000.
    const ContentDamage cases[] = {
        {"effects.json", "\"name\": \"PlayerDead\",",
         "\"name\": \"PlayerDead\", \"soundOnAwake\": 14,",
         "content/effects.json: PlayerDead.soundOnAwake: sound id 14 is beyond the sound list "
         "(ids 0 to 13 in content/sounds.json)"},
        {"music/menu.json", "\"E5:6 D5:2 C5:4 B4:2 C5:2", "\"E7:6 D5:2 C5:4 B4:2 C5:2",
         "content/music/menu.json: sections[1].parts[4].notes: E7 (bar 1) is out of range: flute "
         "plays A3 to A6"},
        {"music/results.json", "\"arrangement\": \"Intro A B A2 Outro\"", "\"arrangement\": \" \"",
         "content/music/results.json: arrangement: the track has zero length"},
        {"sounds.json", "\"music\": \"menu gameplay_even gameplay_odd results\"",
         "\"music\": \"menu gameplay_even gameplay_odd ../results\"",
         "content/sounds.json: music: '../results' is not a plain file name"},
        {"sounds.json", "\"music\": \"menu gameplay_even gameplay_odd results\"",
         "\"music\": \"menu gameplay_even\"", "content/sounds.json: music: needs exactly 4 tracks"},
        {"sounds.json", "\"cutoff\": 500, \"cutoffEnd\": 2800",
         "\"cutoff\": 500, \"cutoffEnd\": 28000",
         "content/sounds.json: effects[0].layers[0]: cutoffEnd must be between 20 and 20000 Hz"},
    };
    for (const ContentDamage& c : cases) ExpectRefused(c);
}

TEST_F(SoundContentTest, RenderedAudioIsWrittenAsWavFilesPlayersRead) {
    GameContent::Load(GameContent::DefaultFolder());
    fs::create_directories(folder_);
    std::vector<AudioExport::Written> written = AudioExport::WriteAll((folder_ / "wav").string());
    // Fourteen effects, one clip and four tracks, in that order, which is why index 2 is effect 2
    // and the last entry is music track 3.
    EXPECT_EQ(written.size(), 14u + 1u + 4u);
    EXPECT_EQ(fs::path(written[2].path).filename(), "effect_02_enemy_hit.wav");
    EXPECT_EQ(fs::path(written.back().path).filename(), "music_3_after_the_dust.wav");

    const AudioClip& hit = *ContentLibrary::Get().effects[2].clip;
    std::ifstream in(written[2].path, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    // Builds the number byte by byte, lowest first, since RIFF fields are little-endian whatever
    // the host is. Neither lambda checks its index, so the size assertion below has to come before
    // their first use.
    auto u32 = [&](size_t at) {
        return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24;
    };
    auto i16 = [&](size_t at) { return static_cast<int16_t>(bytes[at] | bytes[at + 1] << 8); };
    // A 44-byte header, then two bytes a sample. The header holds the file size less 8 at byte 4,
    // the sample rate at 24 and the data size at 40.
    ASSERT_EQ(bytes.size(), 44u + 2u * hit.samples.size());
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(u32(4), bytes.size() - 8);
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(u32(24), static_cast<unsigned>(hit.sampleRate));
    EXPECT_EQ(u32(40), 2u * hit.samples.size());
    for (size_t i : {size_t{0}, hit.samples.size() / 3, hit.samples.size() - 1}) {
        // One 16-bit step is 1/32767, slightly less than the tolerance, so the writer may round or
        // truncate.
        EXPECT_NEAR(i16(44 + 2 * i) / 32767.0f, hit.samples[i], 1.0f / 32000.0f) << i;
    }
    EXPECT_NE(WavWriter::Write(hit, (folder_ / "missing" / "x.wav").string()), "");
}

TEST_F(SoundContentTest, TheContentIsFoundBesideTheExecutablesDataFolder) {
    std::string content = DataFolder::Find("content");
    ASSERT_FALSE(content.empty());
    EXPECT_TRUE(fs::exists(fs::path(content) / "sounds.json"));
    EXPECT_EQ(fs::path(content).parent_path().filename(), "orvo");
    EXPECT_EQ(DataFolder::Find("no-such-folder"), "");
    EXPECT_NE(DataFolder::Candidates("content").find("share/orvo/content"), std::string::npos);
}

// Pooled objects carrying sound components play their ids as they come and go.
class PooledSoundTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // Makes ids 0 to 13 valid. The entries share one clip and store a bare pointer to it, so
        // clip_ must outlive them.
        for (int i = 0; i < 14; ++i) ContentLibrary::Get().effects.push_back({clip_.get(), 1.0f});
    }
    void TearDown() override {
        // Cleared first, so that the library holds no pointer to clip_ once the fixture is gone.
        ContentLibrary::Get().Clear();
        GameTest::TearDown();
    }
    std::optional<PooledObjectDesign> Read(const std::string& json, std::string& problem) {
        ContentErrors errors;
        ContentNode node =
            ContentNode::FromJson(std::make_shared<nlohmann::json>(nlohmann::json::parse(json)),
                                  "content/test.json", errors);
        PooledObjectDesign design = PooledObjectContent::Read(node);
        // Problems collect in errors while the design is read, so the design counts only when that
        // list is empty afterwards.
        if (!errors.empty()) {
            problem = errors.problems()[0];
            return std::nullopt;
        }
        return design;
    }
};

TEST_F(PooledSoundTest, SoundIdsPlayOnActivationAndDeactivation) {
    std::string problem;
    auto design = Read(R"({"name": "Spark", "soundOnAwake": 9, "soundOnDisable": 11})", problem);
    ASSERT_TRUE(design) << problem;
    const Template& t = PooledObjectContent::Register(*design);
    GameObject& spark = Instantiate(t);
    EXPECT_EQ(PlaysOf(9), 1);
    EXPECT_EQ(PlaysOf(11), 0);
    spark.SetActive(false);
    EXPECT_EQ(PlaysOf(11), 1);
}

TEST_F(PooledSoundTest, ASoundIdOutsideTheListIsRefused) {
    // 14 is the first id past the list and -1 the last before it, so both edges are tried, one on
    // each field.
    for (const char* json : {R"({"name": "Spark", "soundOnAwake": 14})",
                             R"({"name": "Spark", "soundOnDisable": -1})"}) {
        std::string problem;
        EXPECT_FALSE(Read(json, problem)) << json;
        EXPECT_NE(problem.find("is beyond the sound list (ids 0 to 13"), std::string::npos)
            << problem;
    }
}

// A disk that fills while the sounds are written (here a file-size limit, which fails writes
// the same way): the export stops with the reason, and no cut-off WAV is left to be taken for
// a whole one.
TEST_F(SoundContentTest, AFullDiskLeavesNoCutOffWavAndSaysWhy) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP() << "node's file layer reports a full device with another error";
#endif
    // Loaded before the fork, so the child inherits the finished library.
    GameContent::Load(GameContent::DefaultFolder());
    const fs::path wav = folder_ / "wav";
    const fs::path report = folder_ / "reason.txt";
    fs::create_directories(wav);
    // The size limit applies to a whole process, so a child takes it and the parent stays free to
    // read the results and run other tests.
    pid_t child = ::fork();
    if (child == 0) {
        // By default SIGXFSZ kills the process at the limit. Ignored, it lets the write fail with
        // EFBIG, which the export can report.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{64 * 1024, 64 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        try {
            AudioExport::WriteAll(wav.string());
        } catch (const ContentError& e) {
            // The temporary stream closes at the end of this statement and so writes the reason
            // out, which matters because _exit flushes nothing. _exit also keeps the child from
            // going on to the remaining tests.
            std::ofstream(report) << e.what();
            ::_exit(0);
        }
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "the export claimed success";
    std::ifstream in(report);
    std::string reason((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(reason.find(std::strerror(EFBIG)), std::string::npos) << reason;
    for (const auto& entry : fs::directory_iterator(wav)) {
        EXPECT_EQ(entry.path().extension(), ".wav") << "a temporary file is left";
        EXPECT_LT(fs::file_size(entry.path()), 64u * 1024u);
        std::ifstream file(entry.path(), std::ios::binary);
        std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), {});
        ASSERT_GE(bytes.size(), 8u);
        // The RIFF header states the file size less 8, so a file cut at the limit would state more
        // than it holds. Files completed before the failure may stay.
        uint32_t riff = bytes[4] | bytes[5] << 8 | bytes[6] << 16 | bytes[7] << 24;
        EXPECT_EQ(riff, bytes.size() - 8) << entry.path() << " is cut off";
    }
}

}  // namespace
}  // namespace orvo::test
