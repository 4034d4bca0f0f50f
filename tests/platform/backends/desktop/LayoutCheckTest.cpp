/*
 * Runs the game's screens without a window and lets the layout auditor judge them. A small fixture
 * first proves that the auditor names faults, using hand-placed widgets. The main fixture starts
 * the game's menus in a temporary folder, moves from screen to screen through the game's own
 * actions, and gathers faults with Check, which varies window shape and interface scale. The long
 * test is one journey: later screens depend on the run, save record and menu state left by earlier
 * steps. A last test compares the 3D models of the character selection with their cards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Scripts/Entity/Entity.h"
#include "Scripts/History/RunHistory.h"
#include "Scripts/History/RunHistoryMenu.h"
#include "Scripts/PlayerUpgradeBar.h"
#include "Scripts/SaveFile.h"
#include "Scripts/Singletons/FileManager.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Singletons/UIManager.h"
#include "Scripts/UI/AccessibilityOptions.h"
#include "Scripts/UI/FrameRateCounter.h"
#include "Scripts/UI/MenuScaleFit.h"
#include "Scripts/UI/RoomMap.h"
#include "Scripts/UIFunctionality.h"
#include "Scripts/Upgrades/Upgrade.h"
#include "platform/backends/desktop/DesktopBackend.h"
#include "platform/backends/desktop/LayoutAuditor.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UILayout.h"
#include "support/EngineFixture.h"
#include "support/MenuJourney.h"

namespace orvo::test {
namespace {

namespace fs = std::filesystem;

// `name` goes into the fault messages; the sizes are window pixels.
struct WindowShape {
    const char* name;
    int width, height;
};
// The default window, the smallest the game lets a window shrink to, a 4:3 size of the options'
// tables and an ultra-wide monitor.
const WindowShape kShapes[] = {
    {"1280 x 720", 1280, 720},
    {"the smallest window", DesktopOptions{}.minimumWidth, DesktopOptions{}.minimumHeight},
    {"4:3 1280 x 960", 1280, 960},
    {"ultra-wide 2560 x 1080", 2560, 1080},
};

// The checker itself, on a tiny canvas with one fault of each kind.
class LayoutAuditorTest : public EngineTest {
  protected:
    // The position is local to the parent and marks the middle of the widget.
    GameObject& Widget(GameObject& parent, const char* name, Vector2 size, Vector2 position) {
        GameObject& o = CreateGameObject(name, &parent.transform());
        o.AddComponent<RectTransform>(size);
        o.transform().SetLocalPosition({position.x, position.y, 0});
        return o;
    }
    Text& Label(GameObject& parent, const char* name, Vector2 size, Vector2 position,
                const char* text, float fontSize = 36.0f) {
        Text& t = Widget(parent, name, size, position).AddComponent<Text>(text);
        t.fontSize = fontSize;
        return t;
    }
};

TEST_F(LayoutAuditorTest, NamesTheElementAndTheTextOfEachFault) {
    // At this window size the canvas is 1920 x 1080 units, the size the last fault message names.
    Screen::NotifyResized(1280, 720);
    GameObject& canvas = CreateGameObject("Canvas");
    canvas.AddComponent<Canvas>();
    Label(canvas, "Fits", {600, 60}, {0, 400}, "Short");
    Label(canvas, "TooLong", {200, 50}, {0, 150}, "Face Move Direction (Gamepad): ON");
    // The boxes span x -650 to -350 and -600 to -300, and are shifted by only 10 units in height,
    // so the two texts collide.
    Label(canvas, "First", {300, 60}, {-500, 0}, "Left");
    Label(canvas, "Second", {300, 60}, {-450, 10}, "Right");
    // Covers y -300 to -100. The straddling label below is centred on -100, so the panel's top
    // edge runs through it; it is a sibling, so the rule for panels applies and not the one for
    // children.
    GameObject& panel = Widget(canvas, "Panel", {400, 200}, {500, -200});
    panel.AddComponent<Image>(Color{0.1f, 0.1f, 0.1f, 1});
    Label(canvas, "Straddler", {300, 60}, {500, -100}, "Across");
    // Half the canvas is 960 wide, so a label centred on 1000 passes the right edge.
    Label(canvas, "Off", {300, 60}, {1000, 0}, "Outside");

    LayoutAuditor auditor;
    std::vector<std::string> faults = auditor.Faults("Fixture");
    // Looks for a part of any message, so the measured sizes, which depend on the fonts, need not
    // be spelled out.
    auto has = [&](const std::string& part) {
        return std::any_of(faults.begin(), faults.end(),
                           [&](const std::string& f) { return f.find(part) != f.npos; });
    };
    EXPECT_TRUE(has("Fixture: 'Canvas/TooLong' (\"Face Move Direction (Gamepad): ON\") needs"));
    EXPECT_TRUE(has("'Canvas/First' (\"Left\") overlaps 'Canvas/Second' (\"Right\")"));
    EXPECT_TRUE(has("'Canvas/Straddler' (\"Across\") crosses the edge of 'Canvas/Panel'"));
    EXPECT_TRUE(has("'Canvas/Off' (\"Outside\") reaches out of the 1920 x 1080 window"));
    // The well-placed label guards against an auditor that reports everything; on failure the
    // whole list is printed.
    EXPECT_FALSE(has("Fits")) << ::testing::PrintToString(faults);
}

// Every screen and panel the game shows, each at every window shape.
class LayoutCheckTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test processes running side by side out of each other's folder;
        // what an earlier process with the same id left is cleared first.
        folder_ = fs::path(::testing::TempDir()) / ("orvo_layout_" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        MenuJourney::Start(folder_.string());
        Frames(3);
        auditor_.Layered("NameShadow", "GameName");
        // The stack count is a badge on the icon's corner.
        auditor_.Layered("Amount", "Icon");
    }
    // The engine is torn down first and the folder goes last, after the journey that was started
    // in it has finished.
    void TearDown() override {
        EngineTest::TearDown();
        MenuJourney::Finish();
        fs::remove_all(folder_);
    }
    static void Frames(int n) { RunFrames(n, 1.0 / 60.0); }
    // Looked up on each call, so that no reference is held across a change of screen.
    static UIFunctionality& Actions() {
        UIFunctionality* actions = FindObjectOfType<UIFunctionality>();
        EXPECT_NE(actions, nullptr);
        return *actions;
    }
    static UIManager& ui() { return *UIManager::instance(); }

    // Checks what is shown now at every window shape and, for the menus, at the smallest, the
    // usual and the largest interface scale.
    void Check(const std::string& screen) {
        // Three scales times four shapes make twelve audits per call.
        for (int percent :
             {AccessibilityOptions::kMinScale, 100, AccessibilityOptions::kMaxScale}) {
            AccessibilityOptions::SetInterfaceScalePercent(percent);
            for (const WindowShape& shape : kShapes) {
                // The fit depends on both the scale setting and the window size, so both are set
                // before it is applied; without the call the auditor would see the previous
                // layout.
                Screen::NotifyResized(shape.width, shape.height);
                ApplyInterfaceScale();
                for (std::string& fault : auditor_.Faults(screen + " at " + shape.name + " at " +
                                                          std::to_string(percent) + " %"))
                    faults_.push_back(std::move(fault));
            }
        }
        // Back to the usual scale and window, so that the next screen does not open at the largest
        // scale in the ultra-wide shape.
        AccessibilityOptions::SetInterfaceScalePercent(100);
        Screen::NotifyResized(1280, 720);
        ApplyInterfaceScale();
    }
    // What the next frame does for the menus at the setting and the window. The in-run display
    // scales its widgets each about its own corner and is checked as laid out.
    static void ApplyInterfaceScale() { MenuScaleFit::FitAll(); }

    LayoutAuditor auditor_;
    // Collected over the whole journey instead of failing at the first, so one run lists the
    // faults of all screens visited.
    std::vector<std::string> faults_;
    fs::path folder_;
};

// The three upgrades of the catalogue with the longest descriptions.
std::vector<const Upgrade*> LongestDescriptions() {
    // A copy, since sorting must not reorder the game's own catalogue.
    std::vector<const Upgrade*> all = PlayerData::instance()->allUpgrades;
    // Compares the length of the strings, which stands for the room they need but is not their
    // drawn width.
    std::sort(all.begin(), all.end(), [](const Upgrade* a, const Upgrade* b) {
        return a->UpgradeDescription.size() > b->UpgradeDescription.size();
    });
    // Needs at least three upgrades: a shorter list would be filled up with null pointers.
    all.resize(3);
    return all;
}

TEST_F(LayoutCheckTest, EveryScreenFitsAtEveryWindowShape) {
    // The frame rate counter and the room map are switched on before the run starts, so that they
    // take part in the checks of the run's display.
    PlayerPrefs::SetInt(FrameRateCounter::kKey, 1);
    PlayerPrefs::SetInt(RoomMap::kKey, 1);
    // Kept to the end of the journey: the records screen is later filled through the same
    // reference.
    SaveFile& record = *FileManager::instance()->CurrentFile;
    record.BeatenGame = true;
    // Leaves the title and returns, so that the title is set up again with the beaten game known.
    Actions().GoToRecords();
    Frames(2);
    Actions().GoToTitle();
    Frames(3);
    Check("title with its badge");
    Actions().GoToCSS();
    Frames(3);
    Check("character selection");

    Actions().SelectCharacterAndStart(0);
    Frames(5);
    PlayerData& data = *PlayerData::instance();
    int granted = 0;
    for (const Upgrade* u : data.allUpgrades) {
        // Fourteen at most, enough to fill the upgrade bar; a smaller catalogue simply ends the
        // loop.
        if (granted == 14) break;
        u->Apply(*data.PlayerEntity);
        ++granted;
    }
    // The first seconds of a first run: the controls hint, and the pointer on an owned upgrade.
    PlayerUpgradeBar& row = *FindObjectOfType<PlayerUpgradeBar>();
    UILayout::Frame element;
    // Fills `element` with the icon's place on the canvas; its middle is turned into screen points
    // because the input system takes the pointer that way.
    ASSERT_TRUE(UILayout::FrameOf(*row.elements().front(), element));
    InputSystem::Get().SetPointerPosition(UILayout::CanvasToScreen(element.rect.center()));
    Frames(2);
    Check("run HUD, first seconds");
    // Takes the pointer off the upgrade, so that what hovering shows does not enter the next
    // checks.
    InputSystem::Get().SetPointerPosition({0, 0});
    // Late in a long run: three-digit minutes, loops, the boss's bar, a big DPS.
    GameManager& game = *GameManager::instance();
    // 6000 seconds are 100 minutes, the first time with three digits.
    game.currentTime = 6000.0f;
    game.Loops = 12;
    game.DPS = 1234567;
    GameObject& boss = CreateGameObject("Boss");
    Entity& bossEntity = boss.AddComponent<Entity>();
    // 60 of 100 hit points leave the bar partly filled.
    bossEntity.stats.MaxHP = 100.0f;
    bossEntity.stats.CurrentHP = 60.0f;
    game.BossEntity = Ref<Entity>(bossEntity);
    Frames(3);
    Check("run HUD");
    // The longest texts are the likeliest to overflow, so these three get the full set of shapes
    // and scales.
    std::vector<const Upgrade*> longest = LongestDescriptions();
    ui().QueueUpgrades(longest[0], longest[1], longest[2]);
    Frames(3);
    Check("level-up with " + longest[0]->UpgradeName + ", " + longest[1]->UpgradeName + ", " +
          longest[2]->UpgradeName);
    // Every other card of the catalogue too, three at a time, at the default window.
    const std::vector<const Upgrade*>& catalogue = data.allUpgrades;
    const size_t last = catalogue.size() - 1;
    for (size_t i = 0; i < catalogue.size(); i += 3) {
        // Closes the previous choice and gives it a frame before the next three are queued.
        ui().menuState = MenuState::GAMEPLAY;
        Frames(1);
        // The index is held at the last upgrade: with 8 upgrades the final round shows 6, 7 and 7.
        ui().QueueUpgrades(catalogue[i], catalogue[std::min(i + 1, last)],
                           catalogue[std::min(i + 2, last)]);
        Frames(2);
        // The message names the first card of the three; the path and text in the fault tell which
        // one it is.
        for (std::string& fault : auditor_.Faults("level-up with " + catalogue[i]->UpgradeName))
            faults_.push_back(std::move(fault));
    }
    ui().menuState = MenuState::GAMEPLAY;
    Frames(2);
    ui().PauseGame();
    Frames(2);
    Check("pause");
    // The pause menu's second page, put back to the first below before the options open.
    Actions().SetPauseIndex(1);
    Frames(2);
    Check("pause, leaving");
    Actions().SetPauseIndex(0);
    Actions().EnterOptionsFromPause();
    Frames(2);
    for (int page : {0, 1, 2, 3, 4, 5}) {
        Actions().SetOptionsIndex(page);
        Frames(2);
        Check("options from pause, page " + std::to_string(page));
    }
    // Undoes the steps in reverse, options to pause to game, so that the run goes on for the
    // victory and game over screens.
    Actions().EnterPauseFromOptions();
    Actions().UnpauseGame();
    Frames(2);
    // The state is set directly, which shows the screen without winning a run; gameplay is
    // restored afterwards so that the player can still die.
    ui().menuState = MenuState::VICTORY;
    Frames(2);
    Check("victory");
    ui().menuState = MenuState::GAMEPLAY;
    Frames(2);
    MenuJourney::KillPlayer();
    Frames(3);
    Check("game over");

    Actions().GoToResults();
    Frames(3);
    Check("results");
    Actions().GoToSkillPoints();
    Frames(3);
    Check("shop");
    // 1,080,000 seconds, or 300 hours. The longest time below, 5999 seconds, is 99:59, and the
    // counts have six and nine digits to make the lines as wide as a long-time player's.
    record.Playtime = 360000.0f * 3.0f;
    record.NumberOfRuns = 123456;
    record.LongestTime = 5999.0f;
    record.HighestLevel = 999;
    record.TotalExpCollected = 123456789;
    record.TotalEnemiesSlain = 123456789;
    Actions().GoToRecords();
    Frames(3);
    Check("records");
    // The run history with a full list of long runs, and one run's page.
    RunHistory history(RunHistory::DefaultFolder());
    for (int i = 0; i < 12; ++i) {
        RunSummary run;
        run.date = "2027-12-31 23:59";
        run.characterName = "Thistle";
        run.dailyDate = "2027-12-31";
        // One second short of 100 hours: 99:59:59.
        run.timeSurvived = 359999.0f;
        run.level = 999;
        run.kills = 123456789;
        run.damageDealt = 1234567890123;
        run.endCause = "victory";
        for (int u = 0; u < 30; ++u) run.upgrades.push_back("Orbiting Blades");
        // 200 points, 10 apart, so the first value runs from 0 to 1990.
        for (int p = 0; p < 200; ++p) run.timeline.push_back({10.0f * p, 1000 * p, p});
        std::string error;
        history.Add(run, {}, error);
    }
    SceneManager::LoadScene("RunHistory");
    Frames(3);
    Check("run history");
    if (RunHistoryMenu* menu = FindObjectOfType<RunHistoryMenu>()) menu->OpenRow(0);
    Frames(2);
    Check("a run's page");
    Actions().GoToCredits();
    Frames(3);
    Check("credits");
    Actions().EnterOptionsFromTitle();
    Frames(3);
    for (int page : {0, 1, 2, 3, 4, 5}) {
        Actions().SetOptionsIndex(page);
        Frames(2);
        Check("options from the title, page " + std::to_string(page));
    }
    // Joined into a single message, one fault per line, so that a failure shows the complete list.
    std::string all;
    for (const std::string& f : faults_) all += "\n  " + f;
    EXPECT_TRUE(faults_.empty()) << faults_.size() << " layout faults:" << all;
}

// The character selection's models stand in a 3D view behind the canvas: each stays over its card
// whatever the window's shape.
TEST_F(LayoutCheckTest, EveryCharacterStandsOverItsCard) {
    Actions().GoToCSS();
    Frames(3);
    for (const WindowShape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        Screen::NotifyResized(shape.width, shape.height);
        // One frame lets the view and the cards follow the new window size before they are
        // compared.
        Frames(1);
        int cards = 0;
        for (const auto& o : Engine::Get().objects()) {
            // The prefix "Card " has five characters, so "Card Thistle" gives "Thistle" below,
            // which is looked up as "Pedestal Thistle". Inactive cards are left out.
            if (o->name.rfind("Card ", 0) != 0 || !o->activeInHierarchy()) continue;
            const std::string character = o->name.substr(5);
            GameObject* stand = nullptr;
            for (const auto& p : Engine::Get().objects())
                if (p->name == "Pedestal " + character) stand = p.get();
            ASSERT_NE(stand, nullptr) << character;
            UILayout::Frame card;
            ASSERT_TRUE(UILayout::FrameOf(*o, card));
            // The model's place goes from world to screen to canvas, because the card's rectangle
            // is in canvas units.
            Vector3 screen = Camera::main()->WorldToScreenPoint(stand->transform().position());
            Vector2 at = UILayout::ScreenToCanvas({screen.x, screen.y});
            EXPECT_GT(at.x, card.rect.x) << character;
            EXPECT_LT(at.x, card.rect.max().x) << character;
            // From 40 units below the card's top edge to 120 above it: with the top at 600,
            // heights between 560 and 720 pass.
            EXPECT_GT(at.y, card.rect.max().y - 40.0f) << character << " stands on its card";
            EXPECT_LT(at.y, card.rect.max().y + 120.0f) << character << " stands on its card";
            ++cards;
        }
        // Without this, renaming the cards would let the test pass with nothing compared.
        EXPECT_GT(cards, 0);
    }
    Screen::NotifyResized(1280, 720);
}

}  // namespace
}  // namespace orvo::test
