/*
 * Checks what the player sees during a run: health and experience bars, the level, the menu of
 * three upgrade choices and the row of owned upgrades. Tests change stats, menu state or queued
 * upgrades and then mostly run a frame, because the bars, the menu and its texts catch up during
 * frames and not at the moment of the change. The upgrade row differs: it is rebuilt at once when
 * an upgrade is applied. Frames last 0.02 s here, which the flash timings rely on.
 */
#include <gtest/gtest.h>

#include "Scripts/Player/PlayerBars.h"
#include "Scripts/PlayerUpgradeBar.h"
#include "Scripts/UI/UpgradeButton.h"
#include "Scripts/UI/UpgradeButtonTextUpdater.h"
#include "Scripts/UI/UpgradeUIElement.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "support/GameFixture.h"
#include "support/RecordingUpgrade.h"

namespace orvo::test {
namespace {

using Authored = Upgrade::ProcType;

// The in-run HUD as the gameplay screen builds it: bars with a level label, and the upgrade menu
// holding three buttons, each with its text updater on a child (both activate with the menu).
class HudTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        GameObject& hud = CreateGameObject("HUD");
        hud.SetActive(false);  // built complete before anything is created
        health_ = &CreateGameObject("HealthBar", &hud.transform());
        health_->AddComponent<Image>(Color::green());
        GameObject& exp = CreateGameObject("EXPBar", &hud.transform());
        Text& level = CreateGameObject("Level", &hud.transform()).AddComponent<Text>();
        GameObject& menu = CreateGameObject("UpgradeMenu", &hud.transform());
        bars_ = &hud.AddComponent<PlayerBars>();
        bars_->HealthBar = Ref<GameObject>(*health_);
        bars_->EXPBar = Ref<GameObject>(exp);
        bars_->Level = Ref<Text>(level);
        bars_->UpgradeMenu = Ref<GameObject>(menu);
        for (int i = 0; i < 3; ++i) {
            GameObject& b = CreateGameObject("Choice", &menu.transform());
            UpgradeButton& button = b.AddComponent<UpgradeButton>();
            button.Icon = Ref<Image>(b.AddComponent<Image>());
            button.thisButton = Ref<Button>(b.AddComponent<Button>());
            // The handler is bound by its name in a string, so the compiler will not notice if the
            // method is renamed.
            button.thisButton->onClick.AddBinding(button, "OnUpgradeSelected");
            GameObject& texts = CreateGameObject("Texts", &b.transform());
            UpgradeButtonTextUpdater& updater = texts.AddComponent<UpgradeButtonTextUpdater>();
            updater.UpgradeName =
                Ref<Text>(CreateGameObject("Name", &texts.transform()).AddComponent<Text>());
            updater.UpgradeDesc =
                Ref<Text>(CreateGameObject("Desc", &texts.transform()).AddComponent<Text>());
            button.Updater = Ref<UpgradeButtonTextUpdater>(updater);
            bars_->UpgradeButtons[i] = Ref<UpgradeButton>(button);
        }
        // Every reference is set by now, so activation finds a complete HUD. It also hands the
        // buttons to ui(), which is where button() reads them from.
        hud.SetActive(true);
        // The menu stays hidden in this state, so a test that queues upgrades sees it go from
        // hidden to shown.
        ui().menuState = MenuState::GAMEPLAY;
        RunFrames(1);
    }
    UpgradeButton& button(int i) { return *ui().UpgradeButtons[i]; }
    UpgradeButtonTextUpdater& texts(int i) { return *button(i).Updater; }
    Color barColor() { return health_->GetComponent<Image>()->color; }
    void SetHealth(float fraction) {
        // Setting the maximum as well makes the fraction exactly what the bar shows, whatever the
        // stats were before.
        playerEntity().stats.MaxHP = 100.0f;
        playerEntity().stats.CurrentHP = 100.0f * fraction;
    }

    PlayerBars* bars_ = nullptr;
    GameObject* health_ = nullptr;
    // Passed to each RecordingUpgrade. It belongs to the fixture, so it outlives the upgrades,
    // which are locals of the test bodies.
    std::vector<RecordingUpgrade::Call> journal_;
};

TEST_F(HudTest, ButtonTextsAppearWithTheMenuAndClearAfterAPick) {
    RecordingUpgrade a(journal_, "Swift Boots", Authored::OnKill);
    a.UpgradeDescription = "Move faster.";
    RecordingUpgrade b(journal_, "B", Authored::OnKill), c(journal_, "C", Authored::OnKill);
    ASSERT_EQ(&button(0), bars_->UpgradeButtons[0].get()) << "the HUD hands its buttons over";
    // The arguments fill the buttons in order, so a goes to button 0 and c to button 2.
    ui().QueueUpgrades(&a, &b, &c);
    EXPECT_EQ(texts(0).UpgradeName->text, "") << "assigning writes no text";
    RunFrames(1);  // the HUD shows the menu
    EXPECT_EQ(texts(0).UpgradeName->text, "Swift Boots");
    EXPECT_EQ(texts(0).UpgradeDesc->text, "Move faster.");
    EXPECT_EQ(texts(2).UpgradeName->text, "C");

    // The count is taken before the click, so sounds played earlier do not matter.
    int pickSounds = PlaysOf(7);
    audio().DisableSoundPlaying = true;  // the pick sound is started directly
    EXPECT_TRUE(button(0).thisButton->Click());
    EXPECT_EQ(PlaysOf(7), pickSounds + 1);
    EXPECT_EQ(ui().menuState, MenuState::GAMEPLAY);
    ASSERT_EQ(playerEntity().Upgrades.size(), 1u);
    // The player's entry points at the picked upgrade itself, so an upgrade has to live as long as
    // the entry is used.
    EXPECT_EQ(playerEntity().Upgrades[0].Upgrade, &a);
    RunFrames(1);  // the menu hides
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(texts(i).UpgradeName->text, "");
        EXPECT_EQ(texts(i).UpgradeDesc->text, "");
    }
}

TEST_F(HudTest, ShowingTheMenuClearsTheSelectionOnlyUnderMouseAndKeyboard) {
    RecordingUpgrade a(journal_, "A", Authored::OnKill);
    GameObject& other = CreateGameObject("Other");
    for (bool gamepad : {false, true}) {
        InputSystem::Get().SetControlScheme(gamepad ? InputSystem::kGamepadScheme
                                                    : InputSystem::kKeyboardMouseScheme);
        // Going back to gameplay for a frame hides the menu left open by the previous pass, so
        // queueing shows it afresh and the selection rule runs again.
        ui().menuState = MenuState::GAMEPLAY;
        RunFrames(1);
        ui().eventSystem->SetSelectedGameObject(&other);
        ui().QueueUpgrades(&a, &a, &a);
        RunFrames(1);
        EXPECT_EQ(ui().eventSystem->currentSelectedGameObject(), gamepad ? &other : nullptr);
    }
}

TEST_F(HudTest, HealthFlashesForDropsOfAHundredthAndRestoresAfterAQuarterSecond) {
    struct Case {
        float from, to;
        bool flashes;
    };
    // Falling by 0.005 is too little to flash and 0.02 is enough, while a rise of 0.4 does not
    // flash at all.
    const Case cases[] = {{0.5f, 0.495f, false}, {0.5f, 0.48f, true}, {0.5f, 0.9f, false}};
    for (const Case& c : cases) {
        SetHealth(c.from);
        // Twenty frames are 0.4 s, longer than the 0.25 s flash, so a flash caused by reaching the
        // starting value is over before the real change.
        RunFrames(20);
        SetHealth(c.to);
        RunFrames(1);
        EXPECT_EQ(barColor() == Color::red(), c.flashes) << c.from << " -> " << c.to;
        // Again 0.4 s, so the bar must be green whether or not it flashed.
        RunFrames(20);
        EXPECT_EQ(barColor(), Color::green());
    }
}

TEST_F(HudTest, EachDropSchedulesItsOwnRestore) {
    SetHealth(1.0f);
    RunFrames(5);
    SetHealth(0.9f);
    RunFrames(1);  // t = 0: red
    RunFrames(4);
    SetHealth(0.8f);
    RunFrames(1);  // t = 0.1: red again, a second restore for 0.35
    EXPECT_EQ(barColor(), Color::red());
    RunFrames(8);  // t = 0.26: the first restore has fired
    // The second flash is only 0.16 s old here, yet the bar is green: a later drop does not cancel
    // or postpone the restore of an earlier one.
    EXPECT_EQ(barColor(), Color::green());
    // These frames pass 0.35 s, when the second restore fires on a bar that is already green and
    // changes nothing.
    RunFrames(6);
    EXPECT_EQ(barColor(), Color::green());
}

TEST_F(HudTest, BarsScaleAlongXAndTheLevelIsShown) {
    SetHealth(0.25f);
    // Three of five points scale the bar to 0.6.
    playerData().EXP = 3;
    playerData().NextLevelUp = 5;
    playerEntity().stats.Level = 7;
    RunFrames(1);
    EXPECT_FLOAT_EQ(health_->transform().localScale().x, 0.25f);
    EXPECT_FLOAT_EQ(bars_->EXPBar->transform().localScale().x, 0.6f);
    EXPECT_EQ(bars_->Level->text, "7");
    // Nine of five would give 1.8, so the scale has to stop at a full bar.
    playerData().EXP = 9;
    RunFrames(1);
    EXPECT_FLOAT_EQ(bars_->EXPBar->transform().localScale().x, 1.0f);
}

// Supplies a row of upgrade icons on its own, without the rest of the HUD. The template gives each
// element an icon and a count label with the references already wired, and the bar builds its
// elements from it.
class UpgradeRowTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        element_.name = "UpgradeElement";
        element_.build = [](GameObject& o) {
            UpgradeUIElement& e = o.AddComponent<UpgradeUIElement>();
            e.UpgradeIcon = Ref<Image>(o.AddComponent<Image>());
            e.UpgradeAmount =
                Ref<Text>(CreateGameObject("Amount", &o.transform()).AddComponent<Text>());
        };
    }
    PlayerUpgradeBar& MakeBar() {
        GameObject& o = CreateGameObject("UpgradeBar");
        // Off the origin, local and world positions differ, so the expected local x values hold
        // only for elements placed relative to the bar.
        o.transform().SetPosition({100, 50, 0});
        return o.AddComponent<PlayerUpgradeBar>(&element_);
    }
    // The bar receives this template's address and uses it again on each rebuild, so it must stay
    // in place while a bar is in use.
    Template element_;
    std::vector<RecordingUpgrade::Call> journal_;
};

TEST_F(UpgradeRowTest, ElementsStandHalfAUnitApartCentredOnTheBar) {
    struct Case {
        int owned;
        std::vector<float> xs;
    };
    // Element i of n stands at ((n - 1) / 2 - i) * 0.5. For four that starts at 1.5 * 0.5 = 0.75
    // and falls by 0.5 each time, so the first upgrade has the largest x.
    const Case cases[] = {
        {0, {}}, {1, {0.0f}}, {3, {0.5f, 0.0f, -0.5f}}, {4, {0.75f, 0.25f, -0.25f, -0.75f}}};
    // Holding the upgrades by pointer keeps their addresses fixed as the vector grows, since the
    // player's entries refer to them.
    std::vector<std::unique_ptr<RecordingUpgrade>> upgrades;
    for (int i = 0; i < 4; ++i) {
        upgrades.push_back(std::make_unique<RecordingUpgrade>(journal_, "U", Authored::OnKill));
    }
    for (const Case& c : cases) {
        playerEntity().Upgrades.clear();
        for (int i = 0; i < c.owned; ++i)
            playerEntity().Upgrades.push_back(upgrades[i]->CreateUpgradeContainer());
        // The list is filled first because a new bar lays out what the player owns straight away,
        // without waiting for a frame.
        PlayerUpgradeBar& bar = MakeBar();
        ASSERT_EQ(bar.elements().size(), c.xs.size());
        for (size_t i = 0; i < c.xs.size(); ++i) {
            EXPECT_FLOAT_EQ(bar.elements()[i]->transform().localPosition().x, c.xs[i]) << c.owned;
            EXPECT_EQ(bar.elements()[i]->transform().parent(), &bar.transform());
        }
        Destroy(bar.gameObject());
        // A frame lets the destruction go through before the next case changes the list.
        RunFrames(1);
    }
}

TEST_F(UpgradeRowTest, GainingAStackRebuildsTheRowWithTheCount) {
    RecordingUpgrade a(journal_, "A", Authored::OnKill);
    // The bar exists before anything is owned, so its row can only come from reacting to Apply. No
    // frame runs before the checks below, so the rebuild happens inside that call.
    PlayerUpgradeBar& bar = MakeBar();
    a.Apply(playerEntity());
    // A second copy stacks on the first entry, giving one element that reads 2 and not two
    // elements.
    a.Apply(playerEntity());
    ASSERT_EQ(bar.elements().size(), 1u);
    UpgradeUIElement* shown = bar.elements()[0]->GetComponent<UpgradeUIElement>();
    EXPECT_EQ(shown->UpgradeAmount->text, "2");
    // The element from the first rebuild may linger until a frame has run, so live objects are
    // counted afterwards.
    RunFrames(1);
    int live = 0;
    for (auto& o : Engine::Get().objects()) live += o->name == "UpgradeElement";
    EXPECT_EQ(live, 1) << "the old elements are destroyed, not kept";
}

}  // namespace
}  // namespace orvo::test
