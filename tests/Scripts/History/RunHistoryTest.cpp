/*
 * Tests what becomes of a run once it has been played: its summary and recording in the history
 * folder, and the menu that lists them. Some tests play real runs through the fixture or a whole
 * play session, while others add made-up summaries to the history directly and then list, damage
 * or crowd them out. Ids are given by the history when a run is added, and lists come back newest
 * first, which the index 0 checks rely on.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <utility>

#include "Scripts/History/PlayedRunFixture.h"
#include "Scripts/History/RunHistory.h"
#include "Scripts/History/RunHistoryMenu.h"
#include "Scripts/History/WatchRequest.h"
#include "Scripts/ResultsMenu.h"
#include "Scripts/Singletons/UIManager.h"
#include "Scripts/UI/DurationText.h"
#include "Scripts/UIFunctionality.h"
#include "authoring/content/GameContent.h"
#include "authoring/history/PlaySession.h"
#include "authoring/history/RunWatcher.h"
#include "authoring/screens/GameSetup.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameLoop.h"
#include "platform/core/SceneManager.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputReplay.h"
#include "platform/ui/EventSystem.h"
#include "support/MenuJourney.h"

namespace orvo::test {
namespace {

namespace fs = std::filesystem;

using RunHistoryTest = PlayedRunTest;

// The temporary stream closes at the end of the statement, so the file is complete when the caller
// reads it. Binary mode keeps the bytes as given.
void Write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Builds a summary without playing. The kills are the one figure that varies, so the tests use
// them to recognise a run after it has been through the disk. The id is left for the history to
// fill in.
RunSummary Summary(int kills) {
    RunSummary s;
    s.characterName = "Ember";
    s.kills = kills;
    s.endCause = "death";
    s.upgrades = {"Swiftness", "Power"};
    s.timeline = {{0, 0, 1}, {10, 4, 2}};
    return s;
}

// Runs `act` inside the next frame's updates, where a click on a menu button runs.
class DuringFrame : public Component {
  public:
    std::function<void()> act;
    void Update() override {
        // The exchange empties `act` before the call, so it runs once even though Update comes
        // round again. The function then lives in a temporary, which stays valid if the call
        // replaces the scene.
        if (act) std::exchange(act, nullptr)();
    }
};

// Calling a menu action straight from the test would run it between frames. This gives it the
// timing of a real click, so at least one frame must follow before its effect can be checked.
void DuringNextFrame(std::function<void()> act) {
    CreateGameObject("Click").AddComponent<DuringFrame>().act = std::move(act);
}

// Dereferences without a check, so the current scene must contain a UIFunctionality. The callers
// use it inside a frame for that reason, when the screen they expect is up.
UIFunctionality& Actions() {
    return *FindObjectOfType<UIFunctionality>();
}

// Inside the body the name Text means this function, so the component type has to be written with
// its namespace. A missing label gives a string that matches no figure, so the comparison fails
// instead of crashing.
std::string Text(const Ref<Text>& label) {
    const orvo::Text* t = label.get();
    return t ? t->text : "<no label>";
}

TEST_F(RunHistoryTest, APlayedRunIsKeptWithTheFiguresOfItsResultsScreen) {
    // The bot plays into a run; 25 s in, a blow ends it and the bot goes on to the results.
    bool struck = false;
    // The label texts are copied out while the results screen exists, because the play goes on
    // after it and the labels may be gone by the time the summary is compared.
    std::string resultsTime, points, kills, damage, level, experience;
    RunSummary kept = PlayAndKeep(73, 3600, [&](int64_t) {
        GameManager* game = GameManager::instance();
        // The blow waits for the gameplay state as well as the scene, so it does not land while
        // another menu state is on top of the game. `struck` keeps it to one.
        if (!struck && game && MenuJourney::Screen() == "Gameplay" && game->currentTime > 25.0f &&
            UIManager::CurrentState() == MenuState::GAMEPLAY) {
            MenuJourney::KillPlayer();
            struck = true;
        }
        // An empty `resultsTime` means the screen has not been read yet, so the first sight of it
        // is the one kept.
        if (const ResultsMenu* results = FindObjectOfType<ResultsMenu>();
            results && resultsTime.empty()) {
            resultsTime = Text(results->RunDuration);
            points = Text(results->SkillPoints);
            kills = Text(results->EnemiesSlain);
            damage = Text(results->HighestDamage);
            level = Text(results->Level);
            experience = Text(results->EXP);
        }
    });
    ASSERT_TRUE(struck);
    ASSERT_FALSE(resultsTime.empty()) << "the bot reached the results screen";
    RunHistory history((folder_ / "history").string());
    std::vector<RunSummary> runs = history.List();
    ASSERT_EQ(runs.size(), 1u);
    const RunSummary& s = runs[0];
    EXPECT_EQ(s.id, kept.id);
    // The summary's numbers are put through the formatting the screen shows, so 5 skill points,
    // for example, have to read "+5 Gain!" there.
    EXPECT_EQ(DurationText::MinutesSeconds(s.timeSurvived), resultsTime);
    EXPECT_EQ("+" + std::to_string(s.skillPoints) + " Gain!", points);
    EXPECT_EQ(std::to_string(s.kills), kills);
    EXPECT_EQ(std::to_string(s.highestDamage), damage);
    EXPECT_EQ(std::to_string(s.level), level);
    EXPECT_EQ(std::to_string(s.experience), experience);
    EXPECT_EQ(s.endCause, "death");
    EXPECT_EQ(s.characterName, "Ember");
    EXPECT_EQ(s.date, "2027-01-01 00:00");
    EXPECT_FALSE(s.daily());
    EXPECT_TRUE(s.recordingKept);
    // The blow comes after 25 seconds, so samples at 0, 10 and 20 seconds make at least three.
    EXPECT_GE(s.timeline.size(), 3u) << "a sample every ten seconds";
    // Kills made after the last sample are in the total but not in the timeline, so the last
    // sample may be lower but not higher.
    EXPECT_EQ(s.timeline.back().kills <= s.kills, true);
    EXPECT_TRUE(fs::exists(history.RecordingPath(s.id)));
}

// A run started at once from the command line (`--play`) is the player's own, played in the
// window's play session: it is kept like one started from the character selection, also when
// the process ends on a quit request in the middle of it. A watch taken meanwhile keeps
// nothing, and the runs after a watch that was left are kept again.
TEST_F(RunHistoryTest, ARunStartedFromTheCommandLineIsKeptAndAWatchedRunIsNot) {
    Engine::Get().Reset();
    SceneManager::Clear();
    GameContent::Unload();
    // The data path moves into the test's folder before the run is prepared, so saves made by this
    // session are removed with it.
    Application::SetPersistentDataPath((folder_ / "data").string());
    GameSetup::PrepareRun(1);
    // The session takes the window by reference, so the window is declared first and outlives it.
    HeadlessBackend window;
    PlaySession play(window, (folder_ / "history").string(), (folder_ / "daily.txt").string());
    // Stops early once PumpEvents refuses, so `n` is an upper limit and not a promise.
    auto frames = [&play](int n) {
        for (int i = 0; i < n && play.PumpEvents(); ++i) play.RunFrames(1.0 / 60.0);
    };
    RunHistory history((folder_ / "history").string());
    frames(120);
    ASSERT_EQ(MenuJourney::Screen(), "Gameplay");
    EXPECT_TRUE(play.recorder().recording());
    // Going to the results by menu while the player lives is what gives the end cause "left"
    // below.
    DuringNextFrame([] { Actions().GoToResults(); });
    frames(3);
    ASSERT_EQ(history.List().size(), 1u);
    const RunSummary first = history.List()[0];
    EXPECT_EQ(first.characterName, "Ember");
    EXPECT_EQ(first.endCause, "left");
    // The 120 frames run above are the lower limit; the frames around the click may add to them.
    EXPECT_GE(first.frames, 120);

    // Watched and left half-way: nothing is kept of the watch.
    WatchRequest::pendingPath = history.RecordingPath(first.id);
    // Setting the pending path is the whole request. The play session has to pick it up by itself
    // during these frames, and its recorder must stay off while the watch runs.
    frames(30);
    ASSERT_TRUE(play.watcher().active());
    EXPECT_FALSE(play.recorder().recording());
    play.watcher().Leave();
    frames(3);
    EXPECT_EQ(MenuJourney::Screen(), "RunHistory");
    EXPECT_EQ(history.List().size(), 1u) << "the watch kept no run";

    // The next run is the player's own again and kept when the process is asked to quit.
    DuringNextFrame([] { Actions().GoToCSS(); });
    frames(3);
    DuringNextFrame([] { Actions().SelectCharacterAndStart(1); });
    frames(60);
    ASSERT_EQ(MenuJourney::Screen(), "Gameplay");
    EXPECT_TRUE(play.recorder().recording());
    // The quit request stays set until it is cleared, so the loop returns and keeps the run that
    // was still going. Without the clearing afterwards, later tests in this process would start
    // with a request to quit.
    Application::Quit();
    RunGameLoop(play, 0);
    Application::ClearQuitRequest();
    std::vector<RunSummary> runs = history.List();
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].endCause, "left");
    EXPECT_GT(runs[0].frames, 0);
}

TEST_F(RunHistoryTest, TheHundredAndFirstRunRemovesTheOldest) {
    RunHistory history((folder_ / "history").string());
    // A recording with no captured frames is enough, because this test is about which files stay
    // and not about playing them.
    std::vector<uint8_t> recording = InputRecorder({"1", 1, {}}).Finish({0, "h"});
    std::string error;
    for (int i = 1; i <= RunHistory::kKept + 1; ++i) {
        RunSummary s = Summary(i);
        ASSERT_TRUE(history.Add(s, recording, error)) << error;
        // Add writes the id into the summary it is given. In a new folder the ids count up from 1,
        // so here id and kills are the same number.
        EXPECT_EQ(s.id, i);
    }
    std::vector<RunSummary> runs = history.List();
    ASSERT_EQ(runs.size(), static_cast<size_t>(RunHistory::kKept));
    EXPECT_EQ(runs.front().kills, RunHistory::kKept + 1) << "newest first";
    // With one run more than the limit, run 1 is gone and run 2 has become the oldest.
    EXPECT_EQ(runs.back().kills, 2);
    EXPECT_FALSE(fs::exists(history.SummaryPath(1)));
    EXPECT_FALSE(fs::exists(history.RecordingPath(1)));
    EXPECT_TRUE(fs::exists(history.RecordingPath(2)));
}

TEST_F(RunHistoryTest, DamagedForeignAndNewerSummariesAreLeftOutAndTheRestShown) {
    RunHistory history((folder_ / "history").string());
    std::vector<uint8_t> recording = InputRecorder({"1", 1, {}}).Finish({0, "h"});
    std::string error;
    RunSummary good = Summary(5);
    ASSERT_TRUE(history.Add(good, recording, error));
    // Taken after Add, so the text already holds the id and can be cut in half as a true example
    // of a broken summary.
    const std::string whole = good.ToText();
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    // Each text is tried twice: parsed directly, where the reason must be named, and later as a
    // file in the folder, where it must simply be absent from the list.
    const Case cases[] = {
        {"another kind of file", "PNG\x89 not a summary", "not a run summary"},
        {"a newer format", "orvo-run-summary 7\nid 1\n", "format 7"},
        {"cut short", whole.substr(0, whole.size() / 2), ""},
        {"a damaged number", "orvo-run-summary 1\nkills many\nendStateHash x\n", "kills"},
        {"an unknown line", "orvo-run-summary 1\nsecret 1\nendStateHash x\n", "secret"},
        {"empty", "", "not a run summary"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunSummary parsed;
        EXPECT_FALSE(RunSummary::FromText(c.text, parsed, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // The six cases take the numbers 10 to 15. None of them can be listed, yet the next id must be
    // 16, since a lower one could write over a file that is already there.
    for (size_t i = 0; i < std::size(cases); ++i)
        Write(history.SummaryPath(10 + static_cast<int>(i)), cases[i].text);
    Write(history.folder() + "/notes.txt", "a file of the player's own");
    std::vector<RunSummary> runs = history.List();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].kills, 5);
    EXPECT_EQ(history.NextId(), 16) << "a damaged run still holds its number";
}

TEST_F(RunHistoryTest, ADamagedOrNewerRecordingCannotBeWatchedAndSaysWhy) {
    FreshGame();
    RunHistory history((folder_ / "history").string());
    fs::create_directories(history.folder());
    InputRecorder session({"1", 1, {{"character", "0"}}});
    std::vector<uint8_t> titleSession = session.Finish({0, "h"});
    std::vector<uint8_t> newer = titleSession;
    // The first eight bytes are the letters ORVOINPT, as the damaged case spells out, and the byte
    // after them is the format number. Changing it alone makes a recording of format 9.
    newer[8] = 9;
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"damaged", {'O', 'R', 'V', 'O', 'I', 'N', 'P', 'T', 2, 0, 5}, "damaged recording"},
        {"newer format", newer, "recording format 9"},
        {"a session from the title, not a played run", titleSession,
         "not the recording of a played run"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same path is written anew for each case, and each gets its own watcher, so no
        // refusal can depend on the one before.
        std::string path = history.RecordingPath(1);
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(c.bytes.data()),
                   static_cast<std::streamsize>(c.bytes.size()));
        RunWatcher watcher;
        std::string error;
        EXPECT_FALSE(watcher.Begin(path, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // A refused recording must change nothing, so the watcher stays idle and the title screen
        // stays up.
        EXPECT_FALSE(watcher.active());
        EXPECT_EQ(SceneManager::GetActiveScene().name, "TitleScreen") << "nothing started";
    }
}

TEST_F(RunHistoryTest, TheListShowsTheNewestFirstAndScrollsToAKeyboardOrGamepadSelection) {
    FreshGame();
    // The menu reads the default folder, so the runs go there and not into the test's own folder.
    RunHistory history(RunHistory::DefaultFolder());
    std::string error;
    for (int i = 1; i <= 20; ++i) {
        RunSummary s = Summary(i);
        if (i == 20) s.dailyDate = "2027-01-01";
        ASSERT_TRUE(history.Add(s, {}, error)) << error;
    }
    SceneManager::LoadScene("RunHistory");
    Engine::Get().Frame(1.0 / 60.0);
    RunHistoryMenu* menu = FindObjectOfType<RunHistoryMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(menu->RowText(0).find("20 kills"), std::string::npos) << menu->RowText(0);
    EXPECT_NE(menu->RowText(0).find("DAILY 2027-01-01"), std::string::npos) << "marked daily";
    EXPECT_NE(menu->RowText(19).find("1 kills"), std::string::npos);
    EXPECT_EQ(menu->RowText(20), "");
    ASSERT_EQ(menu->ListScroll->value, 0.0f);
    // Selecting the object is what keyboard or gamepad navigation ends in. The list follows the
    // selection during the next frame, so a frame runs before the scroll value is read.
    EventSystem::current()->SetSelectedGameObject(&menu->Rows[15]->gameObject());
    Engine::Get().Frame(1.0 / 60.0);
    EXPECT_GT(menu->ListScroll->value, 0.0f) << "row 16 is brought into view";
    EventSystem::current()->SetSelectedGameObject(&menu->Rows[0]->gameObject());
    Engine::Get().Frame(1.0 / 60.0);
    EXPECT_EQ(menu->ListScroll->value, 0.0f);
    menu->OpenRow(0);
    // Row 0 holds the newest run, so opening it shows id 20.
    EXPECT_EQ(menu->shownRun(), 20);
    EXPECT_EQ(MenuJourney::LabelText("Message"), "") << "its recording was kept";
}

TEST_F(RunHistoryTest, ARecordingTheDiskRefusesLeavesTheRunInTheHistoryAsNotKept) {
    RunHistory history((folder_ / "history").string());
    // A folder where the recording should go: the disk cannot put the file there.
    fs::create_directories(history.RecordingPath(1));
    RunSummary s = Summary(3);
    std::string error;
    // Add succeeds as long as the summary is stored. The lost recording is reported through
    // `recordingKept`, which Add sets in the caller's summary and which must read the same from
    // the disk.
    ASSERT_TRUE(history.Add(s, {1, 2, 3}, error)) << error;
    EXPECT_FALSE(s.recordingKept);
    std::vector<RunSummary> runs = history.List();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_FALSE(runs[0].recordingKept);
    EXPECT_EQ(runs[0].kills, 3);
}

}  // namespace
}  // namespace orvo::test
