/*
 * Checks how the settings service reads its values from the preference store, turns them into
 * window, frame-rate and mixer state, and stores them again. The fixture has already run the
 * service's first frame, so a test begins with first-start values stored and applied. Tests of
 * loading fill or damage the store and call Start again; the others change the service's fields,
 * then apply them, run frames or deactivate the service. Results are read from the fields, from
 * Screen and the mixer, and from PlayerPrefs. A test that goes through the preference file has to
 * save, alter the file and reload, in that order, before starting again.
 */
#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Screen.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/GameFixture.h"

namespace orvo::test {
namespace {

// The services have had their first frame: the settings service started without stored
// settings, on the desktop.
class SettingsManagerTest : public GameTest {
  protected:
    SettingsManager& s() { return settingsManager(); }
    // Stores a complete set of settings, as an earlier start would have.
    void StoreSettings(int resolution, int aspect, int windowMode, int vsync, int fps, float master,
                       float sfx, float music, int autofire, int aim) {
        // Nothing here calls PlayerPrefs::Save, so a test that needs these values in the file has
        // to save them itself.
        PlayerPrefs::SetInt("Resolution", resolution);
        PlayerPrefs::SetInt("Aspect", aspect);
        PlayerPrefs::SetInt("WindowMode", windowMode);
        PlayerPrefs::SetInt("VSync", vsync);
        PlayerPrefs::SetInt("FPS", fps);
        PlayerPrefs::SetFloat("MasterVol", master);
        PlayerPrefs::SetFloat("SFXVol", sfx);
        PlayerPrefs::SetFloat("MusicVol", music);
        PlayerPrefs::SetInt("Autofire", autofire);
        PlayerPrefs::SetInt("AimWithMove", aim);
        // The same marker a first start leaves behind. With it the store looks like that of an
        // earlier session, whose values Start is expected to read back.
        PlayerPrefs::SetString("SavedSettings", "Saved");
    }
    // The service's first frame once more, on the store as it stands.
    void StartAgain() { s().Start(); }
};

// Needs no set-up: the frame run by the fixture is the first start under test. FPS is a step and
// not a rate; the caps in these tests fit (FPS + 1) * 30, so the default 1 gives 60.
TEST_F(SettingsManagerTest, FirstStartOnTheDesktopStoresAndAppliesTheDefaults) {
    EXPECT_EQ(s().Resolution, 0) << "not the constructor's 2";
    EXPECT_EQ(s().Aspect, 0);
    EXPECT_EQ(s().WindowMode, 0);
    EXPECT_EQ(s().VSync, 0);
    EXPECT_EQ(s().FPS, 1);
    EXPECT_EQ(s().MasterVol, 1.0f);
    EXPECT_TRUE(s().Autofire);
    EXPECT_TRUE(s().AimWithMovement);

    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_EQ(Screen::fullScreenMode(), FullScreenMode::Windowed);
    EXPECT_EQ(Screen::targetFrameRate(), 60);
    EXPECT_EQ(Screen::vSyncCount(), 0);
    for (const char* p : {"MasterVol", "MusicVol", "SFXVol"}) EXPECT_EQ(MixerLevel(p), 0.0f) << p;

    EXPECT_EQ(PlayerPrefs::GetString("SavedSettings"), "Saved");
    EXPECT_EQ(PlayerPrefs::GetInt("FPS", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("Autofire", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("AimWithMove", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetFloat("MusicVol", -1), 1.0f);
}

TEST_F(SettingsManagerTest, TheWebPlayerStartsAtHalfMasterVolumeAndKeepsItsScreenSize) {
    // The fixture's desktop start has stored a master volume of 1. Unless the store is emptied,
    // Start finds that value and the web default of 0.5 does not show.
    PlayerPrefs::DeleteAll();
    Application::SetPlatform(RuntimePlatform::WebPlayer);
    // 1000 x 600 is in none of the resolution tables, so finding it unchanged shows that no table
    // size was applied.
    Screen::SetResolution(1000, 600, FullScreenMode::Windowed);
    StartAgain();
    EXPECT_EQ(s().MasterVol, 0.5f);
    EXPECT_EQ(MixerLevel("MasterVol"), -10.0f);
    EXPECT_EQ(Screen::width(), 1000);
    EXPECT_EQ(Screen::height(), 600);

    // Every apply forces windowed mode, resolution 0 and aspect 1.
    s().WindowMode = 2;
    // On the desktop, aspect 2 with resolution 4 would give 2560 x 1536. Here the fields
    // themselves are overwritten, and the store receives the forced aspect 1, not the 2 set below.
    s().Resolution = 4;
    s().Aspect = 2;
    s().ApplyGraphicsSettings();
    EXPECT_EQ(s().WindowMode, 0);
    EXPECT_EQ(s().Resolution, 0);
    EXPECT_EQ(s().Aspect, 1);
    EXPECT_EQ(Screen::width(), 1000);
    EXPECT_EQ(PlayerPrefs::GetInt("Aspect"), 1);
}

TEST_F(SettingsManagerTest, StoredSettingsAreReadBackAndApplied) {
    // Apart from the last, these values all differ from the first-start ones, so defaults cannot
    // pass for them. Resolution 3 has a width of 1920 in every table; only the height of 1200
    // shows that aspect 1 was used.
    StoreSettings(3, 1, 2, 1, 0, 0.5f, 0.25f, 0.0f, 0, 1);
    StartAgain();
    EXPECT_EQ(s().Resolution, 3);
    EXPECT_EQ(s().Aspect, 1);
    EXPECT_FALSE(s().Autofire);
    EXPECT_TRUE(s().AimWithMovement);
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1200);
    EXPECT_EQ(Screen::fullScreenMode(), FullScreenMode::ExclusiveFullScreen);
    EXPECT_EQ(Screen::targetFrameRate(), 30);
    EXPECT_EQ(Screen::vSyncCount(), 1);
    EXPECT_EQ(MixerLevel("MasterVol"), -10.0f);
    EXPECT_EQ(MixerLevel("SFXVol"), -15.0f);
    EXPECT_EQ(MixerLevel("MusicVol"), -80.0f);

    // A key that is missing takes its first-start value, with a log line, not 0.
    PlayerPrefs::DeleteKey("FPS");
    // The deleted value was 0, so the 1 expected below can come neither from the old setting nor
    // from a plain integer fallback.
    StartAgain();
    EXPECT_EQ(s().FPS, 1);
    EXPECT_TRUE(Debug::Contains("FPS is missing or unreadable; using its first-start value 1"));
}

TEST_F(SettingsManagerTest, EachToggleCyclesItsSettingWithoutApplyingOrSaving) {
    // Pairs each toggle with the field it changes, as member pointers, so that one loop can step
    // through all five.
    struct Case {
        const char* name;
        void (SettingsManager::*toggle)();
        int SettingsManager::*field;
        std::vector<int> cycle;  // the values after each toggle, from the first-start value
    } cases[] = {
        {"ToggleResolution",
         &SettingsManager::ToggleResolution,
         &SettingsManager::Resolution,
         {1, 2, 3, 4, 5, 0}},
        {"ToggleAspectRatio",
         &SettingsManager::ToggleAspectRatio,
         &SettingsManager::Aspect,
         {1, 2, 0}},
        {"ToggleWindowMode",
         &SettingsManager::ToggleWindowMode,
         &SettingsManager::WindowMode,
         {1, 2, 0}},
        {"ToggleFPS", &SettingsManager::ToggleFPS, &SettingsManager::FPS, {0, 1}},
        {"ToggleVSYNC", &SettingsManager::ToggleVSYNC, &SettingsManager::VSync, {1, 0}},
    };
    // Snapshot of the five stored keys, with -1 for a missing one. After the first start it is 0,
    // 0, 0, 1, 0 in this order.
    auto stored = [] {
        std::vector<int> values;
        for (const char* key : {"Resolution", "Aspect", "WindowMode", "FPS", "VSync"})
            values.push_back(PlayerPrefs::GetInt(key, -1));
        return values;
    };
    const std::vector<int> before = stored();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing is reset between steps, so each list must begin with the step after the
        // first-start value. FPS starts at 1, which is why its list is 0, 1 while VSync, starting
        // at 0, has 1, 0.
        for (int expected : c.cycle) {
            (s().*c.toggle)();
            EXPECT_EQ(s().*c.field, expected);
        }
    }
    EXPECT_EQ(Screen::width(), 1280) << "nothing applied";
    EXPECT_EQ(Screen::targetFrameRate(), 60);
    EXPECT_EQ(stored(), before) << "nothing saved";
}

// A hand-edited largest integer steps on to the next value of its cycle instead of overflowing.
TEST_F(SettingsManagerTest, ATogglePastTheLargestIntegerWrapsIntoItsCycle) {
    // The expected value is computed in 64 bits because adding 1 in int would overflow: 2147483648
    // % 3 is 2, so both settings land on 2.
    const int largest = std::numeric_limits<int>::max();
    s().Aspect = largest;
    s().ToggleAspectRatio();
    EXPECT_EQ(s().Aspect, static_cast<int>((static_cast<int64_t>(largest) + 1) % 3));
    s().WindowMode = largest;
    s().ToggleWindowMode();
    EXPECT_EQ(s().WindowMode, static_cast<int>((static_cast<int64_t>(largest) + 1) % 3));
}

TEST_F(SettingsManagerTest, GetResPicksTheRowOfTheAspectsTableAsItStands) {
    // Outer index is the aspect, inner index the resolution. The expected sizes are written out
    // here, so a change to the service's own tables has to be repeated in this copy.
    const int tables[3][6][2] = {
        {{1280, 720}, {1366, 768}, {1600, 900}, {1920, 1080}, {2560, 1152}, {3840, 2160}},
        {{1280, 800}, {1440, 900}, {1600, 1000}, {1920, 1200}, {2560, 1600}, {3840, 2400}},
        {{1280, 960}, {1366, 1080}, {1600, 1200}, {1920, 1440}, {2560, 1536}, {3840, 2304}}};
    for (int aspect = 0; aspect < 3; ++aspect) {
        // Runs two past the last row to check the wrap: index 6 gives row 0 again and index 7 row
        // 1.
        for (int index = 0; index < 8; ++index) {
            SCOPED_TRACE(std::to_string(aspect) + "/" + std::to_string(index));
            s().Aspect = aspect;
            s().Resolution = index;
            Vector2 res = s().GetRes();
            EXPECT_EQ(res.x, tables[aspect][index % 6][0]);
            EXPECT_EQ(res.y, tables[aspect][index % 6][1]);
        }
    }
    // An aspect without a table gives a fixed 1600 x 900. Resolution 4 would be 2560 wide in every
    // table, so the result cannot come from a neighbouring one.
    for (int aspect : {3, 7, -1}) {
        s().Aspect = aspect;
        s().Resolution = 4;
        EXPECT_EQ(s().GetRes().x, 1600.0f);
        EXPECT_EQ(s().GetRes().y, 900.0f);
    }
}

TEST_F(SettingsManagerTest, VolumesMapToMixerLevels) {
    // Above zero the level is 20 * volume - 20, with the volume capped at 1: 0.5 gives -10 and 5
    // gives 0. Zero, negative and NaN volumes go to -80 instead, so there is a jump between 0 and
    // the smallest positive volume. NaN fails every ordered comparison, so range checks have to
    // allow for it.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float volume;
        float decibels;
    } cases[] = {{1.0f, 0.0f},    {0.5f, -10.0f}, {0.0f, -80.0f}, {-1.0f, -80.0f},
                 {1e-6f, -20.0f}, {5.0f, 0.0f},   {nan, -80.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        s().MasterVol = c.volume;
        // Music stays at full volume while the other two vary, so a level sent to the wrong mixer
        // parameter shows up.
        s().MusicVol = 1.0f;
        s().SFXVol = c.volume;
        s().ApplyAudioSetting();
        // The tolerance is needed for 1e-6, whose level is about -19.99998 and not exactly -20.
        EXPECT_NEAR(MixerLevel("MasterVol"), c.decibels, 1e-4f);
        EXPECT_NEAR(MixerLevel("SFXVol"), c.decibels, 1e-4f);
        EXPECT_EQ(MixerLevel("MusicVol"), 0.0f);
    }
}

TEST_F(SettingsManagerTest, ApplyingSetsModeRoundedSizeCapAndSyncThenStores) {
    // The modes 3 and -1 fall back to a window, but the field is not corrected: the number is
    // stored as it was set.
    struct Case {
        int windowMode;
        FullScreenMode mode;
    } cases[] = {{0, FullScreenMode::Windowed},
                 {1, FullScreenMode::FullScreenWindow},
                 {2, FullScreenMode::ExclusiveFullScreen},
                 {3, FullScreenMode::Windowed},
                 {-1, FullScreenMode::Windowed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.windowMode);
        s().WindowMode = c.windowMode;
        s().ApplyGraphicsSettings();
        EXPECT_EQ(Screen::fullScreenMode(), c.mode);
        // The fallback 99 is not among the cases, so a missing key cannot match, not even for -1.
        EXPECT_EQ(PlayerPrefs::GetInt("WindowMode", 99), c.windowMode);
    }
    s().Aspect = 2;
    s().Resolution = 4;
    s().FPS = 0;
    s().VSync = 1;
    s().ApplyGraphicsSettings();
    EXPECT_EQ(Screen::width(), 2560);
    EXPECT_EQ(Screen::height(), 1536);
    EXPECT_EQ(Screen::targetFrameRate(), 30);
    EXPECT_EQ(Screen::vSyncCount(), 1);

    // Changes the service's own table. Aspect is still 2 from above, so resolution 0 selects this
    // row.
    s().aspect4by3Resolutions[0] = {1280.5f, 961.5f};  // halves go to the even neighbour
    s().Resolution = 0;
    s().ApplyGraphicsSettings();
    // The two halves are chosen to tell rounding rules apart: always rounding up would give 1281
    // here, and cutting off the fraction would give 961 below.
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 962);
}

TEST_F(SettingsManagerTest, LevelsFollowTheVolumesLiveOnlyWhileTheOptionsAreOpen) {
    // The field changes at once, but during play the mixer keeps the level of the first start,
    // even after two frames. A single frame with the options open brings it to 20 * 0.5 - 20 =
    // -10.
    ui().menuState = MenuState::GAMEPLAY;
    s().MusicVol = 0.5f;
    RunFrames(2);
    EXPECT_EQ(MixerLevel("MusicVol"), 0.0f);
    ui().menuState = MenuState::OPTIONS;
    RunFrames(1);
    EXPECT_EQ(MixerLevel("MusicVol"), -10.0f);
}

TEST_F(SettingsManagerTest, TheServiceStoresItsSettingsWhenDeactivated) {
    s().MusicVol = 0.25f;
    s().ToggleFPS();
    // Until the service is deactivated the store still holds the first-start volume; neither the
    // assignment nor the toggle writes it.
    EXPECT_EQ(PlayerPrefs::GetFloat("MusicVol"), 1.0f);
    s().gameObject().SetActive(false);
    EXPECT_EQ(PlayerPrefs::GetFloat("MusicVol"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetInt("FPS", -1), 0);
}

// Hand-edited values that would break the window or the mixer are brought back into range,
// each with a log line naming the file and the key.
TEST_F(SettingsManagerTest, DamagedStoredValuesAreClampedWithALogLine) {
    struct Case {
        const char* key;
        std::function<void()> store;
        std::function<void()> check;
    } cases[] = {
        {"Resolution", [] { PlayerPrefs::SetInt("Resolution", -3); },
         [this] { EXPECT_EQ(s().Resolution, 0); }},
        {"FPS", [] { PlayerPrefs::SetInt("FPS", -4); },
         [this] {
             EXPECT_EQ(s().FPS, 0);
             EXPECT_EQ(Screen::targetFrameRate(), 30);
         }},
        {"FPS", [] { PlayerPrefs::SetInt("FPS", 2147483647); },
         [this] {
             // The upper limit of 99 keeps the cap computable: (99 + 1) * 30 = 3000, whereas
             // adding 1 to the stored integer would overflow.
             EXPECT_EQ(s().FPS, 99);
             EXPECT_EQ(Screen::targetFrameRate(), 3000);
         }},
        {"VSync", [] { PlayerPrefs::SetInt("VSync", 9); }, [this] { EXPECT_EQ(s().VSync, 2); }},
        {"MasterVol", [] { PlayerPrefs::SetFloat("MasterVol", 5.0f); },
         [this] {
             EXPECT_EQ(s().MasterVol, 1.0f);
             EXPECT_EQ(MixerLevel("MasterVol"), 0.0f);
         }},
        {"MusicVol", [] { PlayerPrefs::SetFloat("MusicVol", -2.0f); },
         [this] {
             EXPECT_EQ(s().MusicVol, 0.0f);
             EXPECT_EQ(MixerLevel("MusicVol"), -80.0f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // A full valid set is written before each case, so the bad value of the case before is
        // gone and only one key is out of range.
        StoreSettings(1, 0, 0, 0, 1, 1, 1, 1, 1, 1);
        c.store();
        // Cleared after storing and before starting, so the lines found below come from this start
        // alone.
        Debug::Clear();
        StartAgain();
        c.check();
        EXPECT_TRUE(Debug::Contains(std::string(c.key) + " ")) << Debug::LastLine();
        EXPECT_TRUE(Debug::Contains(PlayerPrefs::filePath()));
        EXPECT_GT(Screen::width(), 0);
    }
    // Values the formulas take as they stand are kept: a 90 fps cap, every second refresh.
    StoreSettings(1, 0, 0, 0, 1, 1, 1, 1, 1, 1);
    // Step 2 lies outside the 0 and 1 that ToggleFPS cycles through, yet loading accepts it: (2 +
    // 1) * 30 = 90.
    PlayerPrefs::SetInt("FPS", 2);
    PlayerPrefs::SetInt("VSync", 2);
    StartAgain();
    EXPECT_EQ(s().FPS, 2);
    EXPECT_EQ(Screen::targetFrameRate(), 90);
    EXPECT_EQ(s().VSync, 2);
    EXPECT_EQ(Screen::vSyncCount(), 2);
    // An aspect out of range is absorbed: 1600 x 900, the aspect kept as stored.
    StoreSettings(1, 7, 0, 0, 1, 1, 1, 1, 1, 1);
    StartAgain();
    EXPECT_EQ(s().Aspect, 7);
    // Resolution 1 would be 1366 x 768 under aspect 0, so 1600 x 900 shows the fallback size and
    // not a clamped aspect.
    EXPECT_EQ(Screen::width(), 1600);
    EXPECT_EQ(Screen::height(), 900);
}

// A deleted or damaged line loses only its own value, which takes its first-start value (with
// a log line naming the key) instead of 0: a lost master volume no longer mutes the game for
// good, a lost autofire no longer turns it off. The other stored values stay as they were.
TEST_F(SettingsManagerTest, ALostValueTakesItsFirstStartValueAndTheOthersStay) {
    struct Case {
        const char* key;
        std::function<void()> check;
    } cases[] = {
        {"MasterVol", [this] { EXPECT_EQ(s().MasterVol, 1.0f); }},
        {"SFXVol", [this] { EXPECT_EQ(s().SFXVol, 1.0f); }},
        {"FPS", [this] { EXPECT_EQ(s().FPS, 1); }},
        {"Resolution", [this] { EXPECT_EQ(s().Resolution, 0); }},
        {"Autofire", [this] { EXPECT_TRUE(s().Autofire); }},
        {"AimWithMove", [this] { EXPECT_TRUE(s().AimWithMovement); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Every value stored here differs from its first-start value. A check can therefore pass
        // only if the lost key took its default, and the values tested after it only if they were
        // read.
        StoreSettings(3, 1, 2, 1, 0, 0.5f, 0.25f, 0.75f, 0, 0);
        PlayerPrefs::DeleteKey(c.key);
        Debug::Clear();
        StartAgain();
        c.check();
        // Exactly one line: the lost key is reported and the nine others are not.
        EXPECT_EQ(Debug::TotalLines(), 1u);
        EXPECT_TRUE(Debug::Contains(std::string(c.key) + " is missing or unreadable"));
        EXPECT_EQ(s().MusicVol, 0.75f);
        EXPECT_EQ(s().Aspect, 1);
        EXPECT_EQ(s().WindowMode, 2);
    }
}

// The preference file as an editor on another system saves it: every value reads back, none
// is taken for damaged.
TEST_F(SettingsManagerTest, AFileWithCarriageReturnLineEndsReadsEveryValue) {
    StoreSettings(3, 1, 2, 1, 0, 0.5f, 0.25f, 0.75f, 0, 0);
    ASSERT_TRUE(PlayerPrefs::Save());
    std::string text;
    {
        // getline drops the line feed and the loop adds both characters back. The block closes the
        // reader before the file is opened again for writing.
        std::ifstream in(PlayerPrefs::filePath(), std::ios::binary);
        for (std::string line; std::getline(in, line);) text += line + "\r\n";
    }
    std::ofstream(PlayerPrefs::filePath(), std::ios::binary) << text;
    // The values are still in memory from StoreSettings; without the reload, Start would not
    // depend on the rewritten file. The temporary stream above is closed by the end of its
    // statement, so the text is complete by now.
    PlayerPrefs::Reload();
    Debug::Clear();
    StartAgain();
    EXPECT_EQ(Debug::TotalLines(), 0u) << Debug::LastLine();
    EXPECT_EQ(s().MasterVol, 0.5f);
    EXPECT_EQ(s().SFXVol, 0.25f);
    EXPECT_EQ(s().MusicVol, 0.75f);
    EXPECT_EQ(s().FPS, 0);
    EXPECT_EQ(s().Resolution, 3);
    EXPECT_FALSE(s().Autofire);
    EXPECT_FALSE(s().AimWithMovement);
}

// Damage in the file itself: a bad line loses only its value; a file that is too large, or a
// FIFO in its place, loses them all. Each lost value takes its first-start value.
TEST_F(SettingsManagerTest, ADamagedFileGivesFirstStartValuesWhereValuesAreLost) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> damage;
        bool othersKept;
    } cases[] = {
        {"a damaged line",
         [](const std::string& p) {
             std::ifstream in(p);
             std::string text((std::istreambuf_iterator<char>(in)), {});
             // 19 is the length of the text searched for, tabs included. If the file's layout
             // changes and the text is not found, replace throws std::out_of_range and the test
             // fails instead of running on an undamaged file.
             text.replace(text.find("float\tMasterVol\t0.5"), 19, "float\tMasterVol\tloud");
             std::ofstream(p) << text;
         },
         true},
        {"a file over the size cap",
         [](const std::string& p) { std::filesystem::resize_file(p, (1u << 20) + 1); }, false},
        {"a FIFO in its place",
         [](const std::string& p) {
             // mkfifo fails when the name exists, so the file goes first. A plain blocking open of
             // a FIFO for reading waits for a writer, and here none ever comes.
             std::filesystem::remove(p);
             ::mkfifo(p.c_str(), 0644);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before may have left an oversized file in this place, so each round saves to a
        // free name.
        std::filesystem::remove(PlayerPrefs::filePath());
        StoreSettings(3, 1, 2, 1, 0, 0.5f, 0.25f, 0.75f, 0, 0);
        ASSERT_TRUE(PlayerPrefs::Save());
        c.damage(PlayerPrefs::filePath());
        PlayerPrefs::Reload();
        Debug::Clear();
        StartAgain();
        EXPECT_EQ(s().MasterVol, 1.0f) << "first-start volume, not silence";
        // Autofire was stored as off and is on at a first start, so it is on exactly when the
        // whole file was lost. The master volume is lost in every case and needs no such
        // distinction.
        EXPECT_TRUE(s().Autofire == !c.othersKept);
        EXPECT_EQ(s().MusicVol, c.othersKept ? 0.75f : 1.0f);
        EXPECT_EQ(s().Resolution, c.othersKept ? 3 : 0);
    }
}

}  // namespace
}  // namespace orvo::test
