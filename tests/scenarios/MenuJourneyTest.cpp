/*
 * Plays through the game's menus headless by setting values on the input system's actions and then
 * running engine frames so that the screens can react. Each test begins on the title screen with
 * an emptied save folder, steers by whichever button is selected, and checks what the screens show
 * against what PlayerData and the save record hold. Steps build on one another: a press acts on
 * the selection the previous step left, so screen changes are asserted before going on. The last
 * test quits the engine and starts it again in a forked process, which shares nothing with the
 * first start but the folder.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "Scripts/RecordsScreen.h"
#include "Scripts/ResultsMenu.h"
#include "Scripts/SaveFile.h"
#include "Scripts/Singletons/AudioManager.h"
#include "Scripts/Singletons/FileManager.h"
#include "Scripts/Singletons/GameManager.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/Singletons/UIManager.h"
#include "Scripts/SkillPointDrop.h"
#include "Scripts/SkillPointsMenu.h"
#include "Scripts/UIFunctionality.h"
#include "Scripts/Upgrades/StatBoost.h"
#include "authoring/content/CharacterContent.h"
#include "authoring/content/ContentLibrary.h"
#include "platform/core/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/MenuJourney.h"
#include "support/ProcessId.h"

namespace orvo::test {
namespace {

namespace fs = std::filesystem;

// The real screens driven headless with a gamepad's menu input, as a player would use them.
class MenuJourneyTest : public EngineTest {
  protected:
    // The input scheme and an empty folder have to be in place before MenuJourney::Start, because
    // the title picks its first selection and reads the save as it comes up.
    void SetUp() override {
        EngineTest::SetUp();
        folder_ =
            fs::path(::testing::TempDir()) / ("orvo_journey_" + std::to_string(TestProcessId()));
        // A save left under the same name would carry its runs and points into the test, and a
        // first run would no longer be counted as 1.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        input().SetControlScheme(InputSystem::kGamepadScheme);
        MenuJourney::Start(folder_.string());
        Frames(3);
    }
    // The input system is a singleton that outlives the test, so held buttons and the gamepad
    // scheme are undone here and do not reach the next test. The folder is removed last, once the
    // engine and the journey are done with it.
    void TearDown() override {
        input().ClearAll();
        input().SetControlScheme(InputSystem::kKeyboardMouseScheme);
        EngineTest::TearDown();
        MenuJourney::Finish();
        fs::remove_all(folder_);
    }
    static InputSystem& input() { return InputSystem::Get(); }
    static void Frames(int n) { RunFrames(n, 1.0 / 60.0); }
    // Gives a placeholder when nothing is selected, so that a lost selection shows up as a
    // readable mismatch instead of a null dereference.
    static std::string SelectedName() {
        GameObject* s = MenuJourney::Selected();
        return s ? s->name : "(nothing)";
    }
    // A tap of A on the selected button, then the frames for any screen change to settle.
    static void Confirm() {
        input().Submit().Perform();
        Frames(3);
    }
    // One push of the stick. It is centred again after a single frame so that a call moves the
    // selection one step and the next call counts as a new push.
    static void Down() {
        input().Navigate().SetValue({0, -1});
        Frames(1);
        input().Navigate().SetValue({0, 0});
        Frames(2);
    }
    // On these menu screens B moves the selection to the way back but does not press it, so
    // leaving a screen takes Back() and then Confirm().
    static void Back() {
        input().MenuBack().SetHeld(true);
        Frames(2);
        input().MenuBack().SetHeld(false);
        Frames(1);
    }
    // This and record() look their object up at each call, so the same helpers also serve after
    // the engine has been reset in the forked start.
    static PlayerData& data() { return *PlayerData::instance(); }
    static SaveFile& record() { return *FileManager::instance()->CurrentFile; }

    fs::path folder_;
};

// One journey through the whole cycle. The screen checks are ASSERTs because on a wrong screen
// each later press would land on some other button and bury the real cause.
TEST_F(MenuJourneyTest, TitleToARunToResultsShopAndRecords) {
    ASSERT_EQ(MenuJourney::Screen(), "TitleScreen");
    EXPECT_EQ(SelectedName(), "PlayButton") << "a gamepad user starts with a selection";
    Confirm();
    ASSERT_EQ(MenuJourney::Screen(), "CSS");
    EXPECT_EQ(SelectedName(), "SelectButton");
    Confirm();

    ASSERT_EQ(MenuJourney::Screen(), "Gameplay");
    EXPECT_EQ(UIManager::instance()->menuState, MenuState::GAMEPLAY);
    ASSERT_NE(data().PlayerObject.get(), nullptr) << "the chosen character was spawned";
    EXPECT_EQ(record().NumberOfRuns, 1);
    GameManager::instance()->currentTime = 600.0f;  // a ten-minute run, shortened
    MenuJourney::KillPlayer();
    Frames(2);
    ASSERT_EQ(UIManager::instance()->menuState, MenuState::DEAD);
    EXPECT_EQ(SelectedName(), "ResultsButton") << "the game-over panel takes the selection";
    // Read on the death panel, before the results screen opens, because that screen adds the award
    // to the total.
    int pointsBefore = data().SkillPoints;
    Confirm();

    ASSERT_EQ(MenuJourney::Screen(), "Results");
    ResultsMenu* results = FindObjectOfType<ResultsMenu>();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->ResultsHeader->text, "RESULTS: Warden");
    EXPECT_EQ(results->RunDuration->text, "10:00");
    EXPECT_EQ(results->SkillPoints->text, "+1779 Gain!");
    EXPECT_EQ(data().SkillPoints, pointsBefore + 1779);
    EXPECT_EQ(record().SkillPoints, data().SkillPoints) << "the points went into the record";
    // The clock may run on for a few frames around the death. Five frames of 1/60 s add about
    // 0.083 s, which the tolerance of 0.1 still covers.
    EXPECT_NEAR(record().LongestTime, 600.0f, 0.1f);
    EXPECT_EQ(record().HighestLevel, 1);
    EXPECT_EQ(SelectedName(), "ShopButton");
    Confirm();

    ASSERT_EQ(MenuJourney::Screen(), "SkillPoints");
    SkillPointsMenu* shop = FindObjectOfType<SkillPointsMenu>();
    ASSERT_NE(shop, nullptr);
    ASSERT_FALSE(shop->Buttons.empty());
    SkillPointButton& first = *shop->Buttons[0];
    EXPECT_EQ(SelectedName(), first.gameObject().name);
    int points = data().SkillPoints;
    Confirm();
    EXPECT_EQ(first.Stack, 1);
    // The first stack costs 500: a player who came with no points and was awarded 1779 has 1279
    // left.
    EXPECT_EQ(data().SkillPoints, points - 500);
    ASSERT_EQ(data().skillPointUpgrades.size(), 1u);
    // Kept as a pointer so that, after the title has loaded, the player's upgrade can be checked
    // to be this very object and not merely one like it.
    const Upgrade* bought = data().skillPointUpgrades[0];
    EXPECT_EQ(shop->SkillPointsText->text,
              "Skill Points Available: <color=white>" + std::to_string(points - 500) + "</color>");
    Back();
    EXPECT_EQ(SelectedName(), "BackButton") << "B selects the way back";
    Confirm();

    ASSERT_EQ(MenuJourney::Screen(), "TitleScreen");
    EXPECT_EQ(data().PlayerEntity->Upgrades.size(), 1u) << "the purchase applies to the player";
    EXPECT_EQ(data().PlayerEntity->Upgrades[0].Upgrade, bought);
    EXPECT_EQ(SelectedName(), "PlayButton");
    Down();
    EXPECT_EQ(SelectedName(), "RecordsButton");
    Confirm();

    ASSERT_EQ(MenuJourney::Screen(), "Records");
    RecordsScreen* records = FindObjectOfType<RecordsScreen>();
    ASSERT_NE(records, nullptr);
    EXPECT_EQ(records->NumberOfRuns->text, "1");
    EXPECT_EQ(records->LongestRun->text, "10:00");
    EXPECT_EQ(records->HighestLevel->text, "1");
    EXPECT_FALSE(records->BossDefeated->activeSelf());
    Back();
    Confirm();
    EXPECT_EQ(MenuJourney::Screen(), "TitleScreen");
}

// Buttons whose action plays no click (here Play, which opens the character selection) answer
// with the select sound; those whose action clicks (Records) play only the click.
TEST_F(MenuJourneyTest, EveryMenuButtonIsHeard) {
    AudioManager& audio = *AudioManager::instance();
    // Reads how often the sound at this index has played so far. The test compares differences
    // from a first reading, so sounds played before it starts do not matter.
    auto plays = [&audio](int id) {
        return audio.HardcodedSFX[static_cast<size_t>(id)]->playCount();
    };
    const int select = plays(8), click = plays(UIFunctionality::kClickSound);
    Confirm();
    ASSERT_EQ(MenuJourney::Screen(), "CSS");
    EXPECT_EQ(plays(8), select + 1);
    EXPECT_EQ(plays(UIFunctionality::kClickSound), click);
    Back();
    Confirm();  // Back: to the title
    ASSERT_EQ(MenuJourney::Screen(), "TitleScreen");
    // Two by now: one for Play on the title and one for the back button of the character
    // selection.
    EXPECT_EQ(plays(8), select + 2);
    Down();
    Confirm();
    ASSERT_EQ(MenuJourney::Screen(), "Records");
    // Still two, so neither moving down to Records nor pressing it added a select sound; the press
    // shows up in the click count alone.
    EXPECT_EQ(plays(8), select + 2);
    EXPECT_EQ(plays(UIFunctionality::kClickSound), click + 1);
}

// The title's "BOSS SLAIN" badge follows the record each time the title loads.
TEST_F(MenuJourneyTest, TheTitleShowsItsBadgeOnceTheGameIsBeaten) {
    // Searches all objects, hidden ones included, and looks at the badge's visibility only once it
    // is found. A missing badge is reported as a failure, since the plain false would otherwise
    // pass for a hidden one.
    auto badgeShown = [] {
        for (auto& o : Engine::Get().objects()) {
            if (o->name == "BeatenBadge") return o->activeInHierarchy();
        }
        ADD_FAILURE() << "the title has no badge";
        return false;
    };
    ASSERT_EQ(MenuJourney::Screen(), "TitleScreen");
    EXPECT_FALSE(badgeShown());
    record().BeatenGame = true;
    Down();
    Confirm();  // to the records and back: the title loads again
    ASSERT_EQ(MenuJourney::Screen(), "Records");
    Back();
    Confirm();
    ASSERT_EQ(MenuJourney::Screen(), "TitleScreen");
    EXPECT_TRUE(badgeShown());
}

// The expected texts are worked out from the same content the run uses, so adding a character or
// changing its numbers needs no change here.
TEST_F(MenuJourneyTest, EveryCharacterCardShowsTheHealthAndGiftTheRunBeginsWith) {
    Confirm();
    ASSERT_EQ(MenuJourney::Screen(), "CSS");
    const float baseHealth = ContentLibrary::Get().defaultStats.MaxHP;
    bool someGiftChangesHealth = false;
    for (const CharacterContent::Profile& p : CharacterContent::Profiles()) {
        SCOPED_TRACE(p.name);
        GameObject* card = nullptr;
        for (auto& o : Engine::Get().objects()) {
            // Only a card that is showing counts. If there is none, card stays null and the
            // assertion below ends the test with the profile's name in the trace.
            if (o->name == "Card " + p.name && o->activeInHierarchy()) card = o.get();
        }
        ASSERT_NE(card, nullptr);
        Transform* stats = card->transform().Find("Stats");
        ASSERT_NE(stats, nullptr);
        const std::string& text = stats->gameObject().GetComponent<Text>()->text;
        // The cast gives null both for a profile without a trait and for a trait that is not a
        // StatBoost; in either case the card must show the base health.
        const auto* gift = dynamic_cast<const StatBoost*>(p.trait);
        float health = baseHealth + (gift ? gift->Boosts().MaxHP : 0.0f);
        someGiftChangesHealth |= health != baseHealth;
        // Rounded to a whole number first, because std::to_string on a float would write six
        // decimals: 120 would become "120.000000" and never match the card.
        EXPECT_NE(text.find("Health " + std::to_string(static_cast<int>(std::lround(health)))),
                  std::string::npos)
            << text;
        if (p.trait) {
            EXPECT_NE(text.find(p.trait->UpgradeShortDescription), std::string::npos);
        }
    }
    // Without such a character the loop would also pass if the cards left the gift out and printed
    // the base health for everyone.
    EXPECT_TRUE(someGiftChangesHealth) << "the roster has a character whose gift changes health";
}

// Goes down from pause to options to the graphics page and up again. Each level up takes Back()
// and Confirm(), and the selection is checked at each level because a gamepad user cannot go on
// without one.
TEST_F(MenuJourneyTest, PauseOptionsAndBackWithTheGamepad) {
    Confirm();
    Confirm();
    ASSERT_EQ(MenuJourney::Screen(), "Gameplay");
    input().Pause().Perform();
    Frames(2);
    ASSERT_EQ(UIManager::instance()->menuState, MenuState::PAUSE);
    EXPECT_EQ(SelectedName(), "ResumeButton");
    Down();
    EXPECT_EQ(SelectedName(), "OptionsButton");
    Confirm();
    ASSERT_EQ(UIManager::instance()->menuState, MenuState::OPTIONS);
    EXPECT_EQ(SelectedName(), "GraphicsButton") << "the options page recovers the selection";
    Confirm();
    EXPECT_EQ(SelectedName(), "ResolutionButton") << "a page opens on its first button";
    Back();
    EXPECT_EQ(SelectedName(), "BackButton");
    Confirm();
    EXPECT_EQ(SelectedName(), "GraphicsButton");
    Back();
    Confirm();
    EXPECT_EQ(UIManager::instance()->menuState, MenuState::PAUSE);
    EXPECT_EQ(SelectedName(), "ResumeButton");
    Confirm();
    EXPECT_EQ(UIManager::instance()->menuState, MenuState::GAMEPLAY);
}

// What the run gave beyond the award, and what ended it, on the death panel and the results.
TEST_F(MenuJourneyTest, DeathAndResultsNameTheKillerAndTheResultsCountPickedUpPoints) {
    Confirm();
    Confirm();
    ASSERT_EQ(MenuJourney::Screen(), "Gameplay");
    GameManager::instance()->currentTime = 120.0f;
    Collider* body = data().PlayerObject->GetComponent<Collider>();
    ASSERT_NE(body, nullptr);
    int before = data().SkillPoints;
    for (int i = 0; i < 2; ++i) {
        // Calls the pickup's trigger handler directly with the player's collider, so no physics
        // step or movement is needed. Each coin is a new object and is collected once.
        CreateGameObject("Coin").AddComponent<SkillPointDrop>().OnTriggerEnter(*body);
    }
    // Measured instead of written as a number, so the test holds whatever a coin is worth. It must
    // be above zero, or the later sums could not tell pickups from the award.
    int pickedUp = data().SkillPoints - before;
    ASSERT_GT(pickedUp, 0);

    // The object's name is what the labels are built from: "DreadKnight" is expected on screen as
    // "Dread Knight".
    GameObject& knight = CreateGameObject("DreadKnight");
    Entity& blow = knight.AddComponent<Entity>();
    blow.Type = EntityType::Enemy;
    // Far more than the player can take, so that a single blow kills and this entity is the one to
    // be named.
    blow.stats.BaseDamage = 1.0e6f;
    data().PlayerEntity->TakeDamage(blow, 1.0f);
    Frames(2);
    ASSERT_EQ(UIManager::instance()->menuState, MenuState::DEAD);
    EXPECT_EQ(MenuJourney::LabelText("Hint"), "Killed by Dread Knight");
    Confirm();

    ASSERT_EQ(MenuJourney::Screen(), "Results");
    ResultsMenu* results = FindObjectOfType<ResultsMenu>();
    ASSERT_NE(results, nullptr);
    EXPECT_EQ(results->SkillPoints->text, "+42 Gain!") << "the award line is the award alone";
    EXPECT_EQ(results->PickedUp->text, "+" + std::to_string(pickedUp));
    EXPECT_EQ(results->KilledBy->text, "Dread Knight");
    // The total holds all three parts, while the award line above shows only the 42 and the
    // pickups have a line of their own.
    EXPECT_EQ(data().SkillPoints, before + pickedUp + 42);

    // The next run starts with nothing picked up and nobody to blame.
    Back();
    // Three presses: the back button to the title, Play to the character selection, and the
    // selection that starts the new run.
    Confirm();
    Confirm();
    Confirm();
    ASSERT_EQ(MenuJourney::Screen(), "Gameplay");
    EXPECT_EQ(GameManager::instance()->SkillPointsPickedUp, 0);
    EXPECT_EQ(GameManager::instance()->KilledBy, "");
}

// Escape (or Start) on the leave question backs out to the pause page; a run left from that
// question does not leave the next run's pause on it.
TEST_F(MenuJourneyTest, TheLeaveQuestionBacksOutToThePausePageAndIsNotWhereTheNextPauseOpens) {
    // One key press raises both Pause and MenuBack before the same frame. The checks expect the
    // two together to go back a single step, to the pause page and not on into the game.
    auto escape = [] {
        input().Pause().Perform();
        input().MenuBack().SetHeld(true);
        Frames(2);
        input().MenuBack().SetHeld(false);
        Frames(1);
    };
    // Works from gameplay only: it opens the pause page and relies on Resume being selected first,
    // so that two steps down, past Options, reach Leave.
    auto toLeaveQuestion = [] {
        input().Pause().Perform();
        Frames(2);
        Down();
        Down();
        ASSERT_EQ(SelectedName(), "LeaveButton");
        Confirm();
        ASSERT_NE(MenuJourney::FindButton("StayButton"), nullptr);
    };
    Confirm();
    Confirm();
    ASSERT_EQ(MenuJourney::Screen(), "Gameplay");
    toLeaveQuestion();
    escape();
    EXPECT_EQ(UIManager::instance()->menuState, MenuState::PAUSE);
    EXPECT_NE(MenuJourney::FindButton("ResumeButton"), nullptr) << "back on the pause page";
    EXPECT_EQ(MenuJourney::FindButton("StayButton"), nullptr);

    // On the pause page the same action resumes the run, which puts the game back in the state
    // toLeaveQuestion() needs.
    input().Pause().Perform();
    Frames(2);
    ASSERT_EQ(UIManager::instance()->menuState, MenuState::GAMEPLAY);
    toLeaveQuestion();
    input().Navigate().SetValue({0, 1});
    Frames(1);
    input().Navigate().SetValue({0, 0});
    Frames(2);
    ASSERT_EQ(SelectedName(), "ResultsButton");
    Confirm();
    ASSERT_EQ(MenuJourney::Screen(), "Results");
    Back();
    Confirm();
    ASSERT_EQ(MenuJourney::Screen(), "TitleScreen");
    Confirm();
    Confirm();
    ASSERT_EQ(MenuJourney::Screen(), "Gameplay");
    // The first pause of the new run. The run before ended from the leave question, so a page
    // remembered from it would show here as a StayButton.
    input().Pause().Perform();
    Frames(2);
    ASSERT_EQ(UIManager::instance()->menuState, MenuState::PAUSE);
    EXPECT_NE(MenuJourney::FindButton("ResumeButton"), nullptr)
        << "the pause page, not the question";
    EXPECT_EQ(MenuJourney::FindButton("StayButton"), nullptr);
}

// The results screen writes the record itself; what the shop then buys is written at quit; the
// next start reads both.
TEST_F(MenuJourneyTest, ASecondStartFindsTheSameRecordsAndSkillPoints) {
#ifdef __EMSCRIPTEN__
    GTEST_SKIP()
        << "WebAssembly has no fork for a second start; the browser test reloads the page instead";
#endif
    Confirm();
    Confirm();
    GameManager::instance()->currentTime = 600.0f;
    MenuJourney::KillPlayer();
    Frames(2);
    Confirm();
    ASSERT_EQ(MenuJourney::Screen(), "Results");
    int awarded = data().SkillPoints;
    {
        // Reads the file itself while the game is still running, before the shop is opened or the
        // game quits, so only a save made by then can satisfy these checks.
        std::ifstream in(FileManager::instance()->datapath, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
        SaveFile onDisk;
        std::string error;
        ASSERT_TRUE(SaveFile::FromStream(bytes, onDisk, error)) << error;
        EXPECT_EQ(onDisk.SkillPoints, awarded) << "the results screen saved the award";
        EXPECT_EQ(onDisk.NumberOfRuns, 1);
    }
    Confirm();
    ASSERT_EQ(MenuJourney::Screen(), "SkillPoints");
    Confirm();
    ASSERT_EQ(data().skillPointUpgrades.size(), 1u);
    const int points = data().SkillPoints;
    const int boughtId = data().skillPointUpgrades[0]->ID;
    // Quitting writes the purchase to the file, so this has to come before the fork; otherwise the
    // second start would read a record without it.
    Engine::Get().Shutdown();

    // The next start is a process of its own: it knows only what the file holds.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A forked child begins with a copy of the parent's memory. The engine is reset and
        // started anew so that the values compared below come from the folder.
        Engine::Get().Reset();
        MenuJourney::Start(folder_.string());
        Frames(3);
        // Gathered into one bool because a failed expectation in the child would be recorded only
        // in the child's copy of the test state; the parent learns the outcome from the exit code.
        bool same = record().NumberOfRuns == 1 && std::fabs(record().LongestTime - 600.0f) < 0.1f &&
                    data().SkillPoints == points && record().SkillPoints == points &&
                    data().skillPointUpgrades.size() == 1 &&
                    data().skillPointUpgrades[0]->ID == boughtId;
        // _exit does not flush stdio, so pending output is written first. It also skips TearDown,
        // which in the child would delete the folder the parent still owns.
        std::fflush(nullptr);
        ::_exit(same ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // False if a signal ended the child, as in a crash; the exit code read below has a meaning
    // only after a normal exit.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "the second start read other records, skill points or bought stacks";
}

}  // namespace
}  // namespace orvo::test
