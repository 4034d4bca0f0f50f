/*
 * Checks the texts that tell the player about a run: health, timer and damage rate, controls hint,
 * owned upgrades and frame rate. A test connects a component to its label, sets the game state the
 * component reads, and runs frames before looking at the text or at whether the object is active.
 * The upgrade list differs: it is written when its page becomes active, so that test switches the
 * page off and on and runs no frames. Preferences link the frame-rate button to its counter.
 */
#include <gtest/gtest.h>

#include "Scripts/SaveFile.h"
#include "Scripts/UI/ControlsHint.h"
#include "Scripts/UI/FrameRateCounter.h"
#include "Scripts/UI/HealthNumber.h"
#include "Scripts/UI/OwnedUpgradeList.h"
#include "Scripts/UI/PreferenceToggle.h"
#include "Scripts/UI/RunReadoutEcho.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/PlayerPrefs.h"
#include "support/GameFixture.h"
#include "support/RecordingUpgrade.h"

namespace orvo::test {
namespace {

// The feedback the run's screens give beyond the bars: the health number, the dimmed timer under
// the panels, the first run's controls line, the pause menu's list of owned upgrades and the
// optional frame-rate counter.
class RunFeedbackTest : public GameTest {
  protected:
    Text& Label(const char* name) { return CreateGameObject(name).AddComponent<Text>(); }
    void TearDown() override {
        // The controls hint test switches the shared input system to the gamepad, so the scheme is
        // put back here.
        InputSystem::Get().SetControlScheme(InputSystem::kKeyboardMouseScheme);
        GameTest::TearDown();
    }
};

TEST_F(RunFeedbackTest, TheHealthBarShowsItsNumberRoundedUp) {
    Text& label = Label("HealthText");
    CreateGameObject("Bars").AddComponent<HealthNumber>().Label = Ref<Text>(label);
    struct Case {
        float current, max;
        const char* shown;
    };
    // Health is rounded up, so 87.2 shows as 88 and 0.4 as 1; below zero it stops at 0.
    const Case cases[] = {
        {100, 100, "100 / 100"}, {87.2f, 120, "88 / 120"},
        {0.4f, 100, "1 / 100"},  // alive: never 0
        {0, 100, "0 / 100"},     {-12, 100, "0 / 100"},
    };
    for (const Case& c : cases) {
        playerEntity().stats.MaxHP = c.max;
        playerEntity().stats.CurrentHP = c.current;
        RunFrames(1);
        EXPECT_EQ(label.text, c.shown) << c.current << " of " << c.max;
    }
}

TEST_F(RunFeedbackTest, TheTimerAndDPSStayBehindTheLevelUpAndPausePanels) {
    GameObject& root = CreateGameObject("ReadoutEcho");
    Text& timer = CreateGameObject("Timer", &root.transform()).AddComponent<Text>();
    Text& dps = CreateGameObject("DPS", &root.transform()).AddComponent<Text>();
    // The component sits outside the object it shows and hides, so deactivating Root does not
    // deactivate the component too.
    RunReadoutEcho& echo = CreateGameObject("Canvas").AddComponent<RunReadoutEcho>();
    echo.Root = Ref<GameObject>(root);
    echo.Timer = Ref<Text>(timer);
    echo.DPS = Ref<Text>(dps);
    ui().timerText->text = "12:34";
    ui().dpsText->text = "DPS: 250";
    struct Case {
        MenuState state;
        bool fromPause;
        bool shown;
    };
    // OPTIONS is listed twice because the state alone does not decide it: the flag tells whether a
    // run is waiting behind the panel.
    const Case cases[] = {
        {MenuState::GAMEPLAY, false, false},  // the real ones are in view
        {MenuState::UPGRADESELECT, false, true},
        {MenuState::PAUSE, false, true},
        {MenuState::OPTIONS, true, true},
        {MenuState::OPTIONS, false, false},  // from the title: no run
        {MenuState::DEAD, false, false},
        {MenuState::IDLE, false, false},
    };
    for (const Case& c : cases) {
        ui().menuState = c.state;
        ui().OptionsSelectedFromPause = c.fromPause;
        ui().timerText->text = "12:34";  // the gameplay panel keeps its last values
        ui().dpsText->text = "DPS: 250";
        RunFrames(1);
        EXPECT_EQ(root.activeSelf(), c.shown) << static_cast<int>(c.state) << c.fromPause;
        // The copies are only checked while visible; what a hidden copy holds does not matter.
        if (c.shown) {
            EXPECT_EQ(timer.text, "12:34");
            EXPECT_EQ(dps.text, "DPS: 250");
        }
    }
}

TEST_F(RunFeedbackTest, TheControlsLineShowsInTheFirstSecondsOfTheFirstRunOnly) {
    // Builds a fresh label and hint for a given run number. The return type is spelled out because
    // a plain lambda would return the Text by value, and the tests need the label in the scene.
    auto hint = [&](int runs) -> Text& {
        files().CurrentFile->NumberOfRuns = runs;
        Text& label = Label("ControlsHint");
        ControlsHint& h = CreateGameObject("HUD").AddComponent<ControlsHint>();
        h.Label = Ref<Text>(label);
        h.KeyboardText = "keys";
        h.GamepadText = "pad";
        h.Seconds = 10.0f;
        return label;
    };
    ui().menuState = MenuState::GAMEPLAY;
    // Well inside the hint's 10 seconds, so time does not hide it yet.
    game().currentTime = 2.0f;
    Text& first = hint(1);
    RunFrames(1);
    EXPECT_TRUE(first.gameObject().activeSelf());
    EXPECT_EQ(first.text, "keys");
    InputSystem::Get().SetControlScheme(InputSystem::kGamepadScheme);
    RunFrames(1);
    EXPECT_EQ(first.text, "pad") << "it follows the device in use";
    ui().menuState = MenuState::PAUSE;
    RunFrames(1);
    EXPECT_FALSE(first.gameObject().activeSelf()) << "not over the pause menu";
    // Back in gameplay, so that only the time, 10.5 against a limit of 10, can be what hides the
    // line.
    ui().menuState = MenuState::GAMEPLAY;
    game().currentTime = 10.5f;
    RunFrames(1);
    EXPECT_FALSE(first.gameObject().activeSelf()) << "gone after its seconds";

    // Time is set back inside the limit, which leaves the run number as the only reason for the
    // second hint to stay hidden.
    game().currentTime = 1.0f;
    Text& later = hint(2);
    RunFrames(1);
    EXPECT_FALSE(later.gameObject().activeSelf()) << "a player's second run has no hint";
}

TEST_F(RunFeedbackTest, ThePauseMenuListsOwnedUpgradesWithStacksAndTexts) {
    std::vector<RecordingUpgrade::Call> journal;
    RecordingUpgrade boots(journal, "Swift Boots", Upgrade::ProcType::None);
    boots.UpgradeShortDescription = "+10% move speed";
    RecordingUpgrade fan(journal, "Blade Fan", Upgrade::ProcType::OnAttack);
    fan.UpgradeShortDescription = "30%: 2 blades on attack";
    RecordingUpgrade halo(journal, "Guardian Halo", Upgrade::ProcType::None);
    halo.UpgradeShortDescription = "+0.025 s safe after a hit";

    GameObject& page = CreateGameObject("MainPage");
    // Kept inactive while it is put together, so that the list has its label before the page is
    // first shown.
    page.SetActive(false);
    Text& label = CreateGameObject("List", &page.transform()).AddComponent<Text>();
    OwnedUpgradeList& list = page.AddComponent<OwnedUpgradeList>();
    list.Label = Ref<Text>(label);
    page.SetActive(true);
    EXPECT_NE(label.text.find("None yet"), std::string::npos) << label.text;
    page.SetActive(false);

    // Applied while the page is hidden: one stack of boots and two of the fan. The text can only
    // pick them up when the page shows again.
    boots.Apply(playerEntity());
    fan.Apply(playerEntity());
    fan.Apply(playerEntity());
    page.SetActive(true);  // written each time the page shows
    // The leading line break ties the name to the start of a line, and the text straight after it
    // shows that a single stack gets no "x1".
    EXPECT_NE(label.text.find("\nSwift Boots<color=#9aa3b8>  +10% move speed</color>"),
              std::string::npos)
        << label.text;
    EXPECT_NE(label.text.find("\nBlade Fan x2<color=#9aa3b8>  30%: 2 blades on attack"),
              std::string::npos)
        << label.text;
    page.SetActive(false);

    halo.Apply(playerEntity());
    // Three upgrades in two lines: the first keeps its line and the second line becomes the count.
    // "and 2 more" counts upgrades, not stacks, since the fan's two stacks and the halo would make
    // 3.
    list.MaxLines = 2;
    page.SetActive(true);
    EXPECT_NE(label.text.find("Swift Boots"), std::string::npos);
    EXPECT_EQ(label.text.find("Blade Fan"), std::string::npos) << "past the lines: counted";
    EXPECT_NE(label.text.find("\nand 2 more"), std::string::npos) << label.text;
}

TEST_F(RunFeedbackTest, TheFrameRateCounterFollowsItsOption) {
    Text& buttonLabel = Label("FrameRateButton");
    PreferenceToggle& toggle = CreateGameObject("Button").AddComponent<PreferenceToggle>();
    // The button and the counter never refer to each other; this shared key is their only link.
    toggle.Key = FrameRateCounter::kKey;
    toggle.Caption = "Frame Rate Counter";
    toggle.Label = Ref<Text>(buttonLabel);
    Text& rate = Label("FrameRate");
    CreateGameObject("Canvas").AddComponent<FrameRateCounter>().Label = Ref<Text>(rate);

    RunFrames(2, 1.0 / 60.0);
    EXPECT_EQ(buttonLabel.text, "Frame Rate Counter: OFF") << "off on a first start";
    EXPECT_FALSE(rate.gameObject().activeSelf());
    toggle.Toggle();
    // The fallback of 0 means that a missing entry reads as off, so 1 proves that the toggle
    // stored something.
    EXPECT_EQ(PlayerPrefs::GetInt(FrameRateCounter::kKey, 0), 1) << "kept under its own key";
    // The caption changes with the toggle itself, before any frame has run.
    EXPECT_EQ(buttonLabel.text, "Frame Rate Counter: ON");
    // Forty frames of 1/60 s are about 0.67 s, enough for the counter to settle on a figure.
    RunFrames(40, 1.0 / 60.0);
    EXPECT_TRUE(rate.gameObject().activeSelf());
    EXPECT_EQ(rate.text, "60 FPS");
    // Forty slower frames last about 1.33 s, long enough for the earlier rate to drop out: the
    // text reads exactly 30 and not a mix of both.
    RunFrames(40, 1.0 / 30.0);
    EXPECT_EQ(rate.text, "30 FPS");
    toggle.Toggle();
    RunFrames(1);
    EXPECT_EQ(buttonLabel.text, "Frame Rate Counter: OFF");
    EXPECT_FALSE(rate.gameObject().activeSelf());
}

}  // namespace
}  // namespace orvo::test
