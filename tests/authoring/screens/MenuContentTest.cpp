/*
 * Follows menu content from its JSON files to the built screens. The first part checks the shop's
 * catalogue against the upgrades offered in a run, then feeds a table of single edits to
 * shop.json, screens.json and hud.json through ExpectRefused. The later tests make edits that
 * still load, build the pause menu, shop or character cards from them, and read the resulting
 * objects. The order there is fixed: Replace edits the copy, LoadError loads it and must return an
 * empty text, and only then may a screen be built from GameContent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Scripts/Singletons/UIManager.h"
#include "Scripts/SkillPointsMenu.h"
#include "Scripts/Upgrades/StatBoost.h"
#include "authoring/screens/CharacterSelectScreen.h"
#include "authoring/content/ContentLibrary.h"
#include "authoring/content/GameContent.h"
#include "authoring/screens/ServiceBuilder.h"
#include "authoring/content/ShopContent.h"
#include "authoring/screens/ShopScreen.h"
#include "platform/animation/Animator.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "support/ContentCopyFixture.h"

namespace orvo::test {
namespace {

using MenuContentTest = ContentCopyTest;

// An upgrade belongs in the shop or in the level-up offers, not in both. The test also adds up
// what the shop's stat boosts give, so that removing the last offer for one of the listed stats
// fails here.
TEST_F(MenuContentTest, TheShopSellsPermanentStatUpgradesThatLevelUpsNeverOffer) {
    ASSERT_EQ(LoadError(), "");
    const ContentLibrary& library = ContentLibrary::Get();
    const ShopCatalogue& shop = GameContent::shop();
    ASSERT_GE(shop.offers.size(), 8u);
    // The sum starts from a boost that changes nothing, so a value above zero at the end can only
    // come from an offer.
    EntityStats covered = StatBoost::NoChange();
    for (const ShopCatalogue::Offer& offer : shop.offers) {
        const Upgrade* u = ShopContent::FindById(offer.id);
        // Fatal, because the checks below read through u.
        ASSERT_NE(u, nullptr) << offer.id;
        EXPECT_NE(u->UpgradeIcon, nullptr) << u->UpgradeName;
        EXPECT_FALSE(u->UpgradeShortDescription.empty()) << u->UpgradeName;
        const auto& offered = library.offered();
        // Compares pointers, not names or IDs: it asks whether this very upgrade object is in the
        // offered list.
        EXPECT_EQ(std::count(offered.begin(), offered.end(), u), 0) << u->UpgradeName;
        // An upgrade of another kind than StatBoost is allowed in the shop; the cast gives null
        // for it and it adds nothing to the sum.
        if (auto* boost = dynamic_cast<const StatBoost*>(u)) covered.AddStats(boost->Boosts());
    }
    EXPECT_GT(covered.MaxHP, 0);
    EXPECT_GT(covered.DamageIncrease, 0);
    EXPECT_GT(covered.Armor, 0);
    EXPECT_GT(covered.MoveIncrease, 0);
    EXPECT_GT(covered.AttackRate, 0);
    EXPECT_GT(covered.EXPRangeIncrease, 0);
    EXPECT_GT(covered.HPRegeneration, 0);
    EXPECT_GT(covered.CritChance, 0);
}

// Takes one ContentDamage as its parameter, so every row of the table below runs as a test of its
// own, with its own fixture, and a failing row does not hide the others.
class BrokenMenuContent : public MenuContentTest,
                          public ::testing::WithParamInterface<ContentDamage> {};

TEST_P(BrokenMenuContent, IsReportedWithFileAndField) {
    ExpectRefused(GetParam());
}

// The expected text is a part of the message. Rows that stop after the field's path, such as
// style.titleSize, fix only where the fault is reported and leave the reason open. A key that is
// renamed is reported under its wrong name, as with creditsRole or gameover, while a key that is
// cut out is reported as missing under its right one. Size rows step just outside the limits:
// noticeBox goes to a height of 10 where at least 24 is asked, and sliderSize to 2 where at least
// 8 is. The text to find must match the JSON to the letter, spaces included, so reformatting a
// content file means updating its rows.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenMenuContent,
    ::testing::Values(
        // The save file keys permanent upgrades by ID: one ID, one upgrade.
        ContentDamage{"shop.json", "\"ID\": 201,", "\"ID\": 101,",
                      "content/shop.json: catalogue.upgrades[0].ID: 101 is already the ID"},
        ContentDamage{"shop.json", "\"offered\": false", "\"offered\": true",
                      "content/shop.json: catalogue.upgrades[0].offered"},
        ContentDamage{"shop.json", "\"Cost\": 500", "\"Cost\": 0", "content/shop.json: Cost"},
        ContentDamage{"screens.json", "\"tagline\"", "\"tagLine\"",
                      "content/screens.json: texts.tagLine"},
        ContentDamage{"screens.json", "\"titleSize\": 230", "\"titleSize\": \"big\"",
                      "content/screens.json: style.titleSize"},
        // A button's action must be one the screen has: a misspelt one is refused at load.
        ContentDamage{"screens.json", "\"action\": \"GoToRecords\"", "\"action\": \"GoToRecord\"",
                      "content/screens.json: titleMenu[1].action: 'GoToRecord' is not an action"},
        ContentDamage{"screens.json", "\"text\": \"quit\"", "\"text\": \"exit\"",
                      "content/screens.json: titleMenu[5].text: 'exit' is not a known text"},
        // Option rows carry their values: never narrower than a menu button.
        ContentDamage{"screens.json", "\"optionRowSize\": [820, 72]",
                      "\"optionRowSize\": [300, 72]", "content/screens.json: style.optionRowSize"},
        ContentDamage{"screens.json", "\"glowInset\": [80, 24]", "\"glowInset\": [-5, 24]",
                      "content/screens.json: style.glowInset"},
        ContentDamage{"hud.json", "\"upgradeTip\": { \"size\": [720, 80]",
                      "\"upgradeTip\": { \"size\": [720, 4]",
                      "content/hud.json: hud.upgradeTip.size"},
        ContentDamage{"hud.json", "\"cardDescriptionTop\": 214", "\"cardDescriptionTop\": 100",
                      "content/hud.json: hud.menu.cardDescriptionTop"},
        // Every button bound from content names an action the run overlays really have, a text
        // the game knows and the buttons the overlay wires further.
        ContentDamage{"screens.json", "\"action\": \"UnpauseGame\"", "\"action\": \"UnpauseGam\"",
                      "content/screens.json: runOverlays.pause[0].action: 'UnpauseGam' is not an "
                      "action"},
        ContentDamage{"screens.json", "\"action\": \"LoopGame\"", "\"action\": \"Loop\"",
                      "content/screens.json: runOverlays.victory[1].action: 'Loop' is not an "
                      "action"},
        ContentDamage{"screens.json", "\"text\": \"leaveRun\"", "\"text\": \"leaveRn\"",
                      "content/screens.json: runOverlays.pause[2].text: 'leaveRn' is not a known "
                      "text"},
        ContentDamage{"screens.json", "\"button\": \"BackButton\"", "\"button\": \"Back\"",
                      "content/screens.json: runOverlays.options: must list the button "
                      "'BackButton'"},
        ContentDamage{"screens.json", "\"arg\": 3", "\"arg\": 12",
                      "content/screens.json: runOverlays.options[2].arg"},
        ContentDamage{"screens.json", "\"arg\": 1}", "\"arg\": \"one\"}",
                      "content/screens.json: runOverlays.pause[2].arg"},
        ContentDamage{"screens.json", "\"row\": 0", "\"row\": -1",
                      "content/screens.json: runOverlays.victory[1].row"},
        ContentDamage{"screens.json", "\"gameOver\": [", "\"gameover\": [",
                      "content/screens.json: runOverlays.gameover: unknown field"},
        // The overlays' texts and boxes have their one place in content: none may be left out.
        ContentDamage{"screens.json", "\"youDied\": \"YOU DIED\",", "",
                      "content/screens.json: texts.youDied: missing"},
        ContentDamage{"screens.json", "\"questionY\": 200,", "",
                      "content/screens.json: runOverlays.questionY: missing"},
        ContentDamage{"screens.json", "\"sliderSize\": [520, 36]", "\"sliderSize\": [520, 2]",
                      "content/screens.json: runOverlays.sliderSize: must be between [40, 8]"},
        // Boxes of the menu screens: each known one given, with a size that fits the canvas.
        ContentDamage{"screens.json", "\"resultsPanel\": {\"size\": [1080, 580]",
                      "\"resultsPanel\": {\"size\": [1080, 0]",
                      "content/screens.json: boxes.resultsPanel.size: must be between [1, 1]"},
        ContentDamage{"screens.json", "\"creditRole\":", "\"creditsRole\":",
                      "content/screens.json: boxes.creditsRole: unknown field"},
        ContentDamage{"screens.json", "\"cssBack\": {\"size\": [220, 70], \"at\": [40, -78]}",
                      "\"cssBack\": {\"at\": [40, -78]}",
                      "content/screens.json: boxes.cssBack.size: missing"},
        ContentDamage{"screens.json", "\"shopPrice\": {\"size\": [250, 110], \"at\": [-20, 0]},",
                      "", "content/screens.json: boxes.shopPrice: missing"},
        ContentDamage{"screens.json", "\"at\": [0, -190]", "\"at\": [0, -5000]",
                      "content/screens.json: boxes.resultsPanel.at: must be between"},
        ContentDamage{"hud.json", "\"overlayHintScale\": 0.36", "\"overlayHintScale\": 2",
                      "content/hud.json: runPanels.overlayHintScale"},
        ContentDamage{"hud.json", "\"noticeBox\": [1700, 100]", "\"noticeBox\": [1700, 10]",
                      "content/hud.json: runPanels.noticeBox: must be between [60, 24] and "
                      "[1920, 1080]"},
        ContentDamage{"hud.json", "\"levelCaption\": \"LV\",", "",
                      "content/hud.json: hud.levelCaption: missing"},
        ContentDamage{"hud.json", "\"loopsScale\": 0.5", "\"loopsScale\": 0",
                      "content/hud.json: runPanels.loopsScale"},
        ContentDamage{"screens.json", "\"melee\": \"Melee\",", "",
                      "content/screens.json: texts.melee: missing"},
        ContentDamage{"hud.json", "\"frameRateOffset\": [8, 6],", "",
                      "content/hud.json: runPanels.frameRateOffset: missing"},
        ContentDamage{"hud.json", "\"savingOffset\": [-30, 24]", "\"savingOffset\": [30, 24]",
                      "content/hud.json: runPanels.savingOffset"},
        ContentDamage{"hud.json", "\"noticeTextColor\": [1.0, 0.82, 0.35]",
                      "\"noticeTextColor\": 1", "content/hud.json: runPanels.noticeTextColor"}));

// The pause page's rows are the content's: its text on the label, its action and argument on the
// click, its row for the place.
TEST_F(MenuContentTest, ThePauseRowsAreBuiltAndBoundAsTheContentSays) {
    // The label is changed from its usual wording so that a text fixed in code could not pass the
    // check below.
    Replace("screens.json", "\"leaveRun\": \"Leave run\"", "\"leaveRun\": \"Give up\"");
    // LeaveButton is entry 2 of the pause list, as the damage rows above show. Asking for row 4
    // proves that the place comes from the row field and not from the position in the list.
    Replace("screens.json",
            "{\"button\": \"LeaveButton\", \"text\": \"leaveRun\", \"action\": \"SetPauseIndex\", "
            "\"arg\": 1}",
            "{\"button\": \"LeaveButton\", \"text\": \"leaveRun\", \"action\": \"SetPauseIndex\", "
            "\"arg\": 1, \"row\": 4}");
    ASSERT_EQ(LoadError(), "");
    // Building comes after the load because it takes its panels from GameContent; the UIManager
    // read next is expected to hold the finished pause menu.
    ServiceBuilder::Build(GameContent::runPanels());
    UIManager& ui = *UIManager::instance();
    Transform* main = ui.PauseMenuPanel->transform().Find("MainPage");
    ASSERT_NE(main, nullptr);
    Transform* leave = main->Find("LeaveButton");
    Transform* resume = main->Find("ResumeButton");
    ASSERT_NE(leave, nullptr);
    ASSERT_NE(resume, nullptr);
    EXPECT_EQ(leave->gameObject().GetComponentInChildren<Text>(true)->text, "Give up");
    const ScreenStyle& style = GameContent::screens().style;
    // Resume is the upper button and y grows upwards, so the difference is positive: four rows of
    // buttonSpacing between the first row and row 4.
    EXPECT_FLOAT_EQ(resume->localPosition().y - leave->localPosition().y, 4 * style.buttonSpacing);
    // Invoking the click runs the whole binding: the action SetPauseIndex receives the content's
    // arg of 1, which arrives in the animator as MenuIndex.
    leave->gameObject().GetComponent<Button>()->onClick.Invoke();
    EXPECT_EQ(ui.PauseMenuAnimator->GetInteger("MenuIndex"), 1);
}

// An offer naming an ID that no upgrade carries loses only that button, with a log line that
// names the file and the entry; the shop still opens.
TEST_F(MenuContentTest, AnOfferWithAnUnknownIdIsLoggedAndLeftOut) {
    // The line break in the search text matters. It picks an ID that ends its line, as in the
    // offer list, and not one followed by a comma, as the catalogue's upgrades have it in the row
    // for ID 201. Only the reference is changed, and the upgrade itself keeps its ID.
    Replace("shop.json", "\"ID\": 203\n", "\"ID\": 9999\n");
    // An unknown offer ID is not a load error: the load succeeds, and the fault shows up only when
    // the shop screen is built.
    ASSERT_EQ(LoadError(), "");
    ShopScreen::Build(GameContent::screens(), GameContent::shop());
    SkillPointsMenu* menu = FindObjectOfType<SkillPointsMenu>();
    ASSERT_NE(menu, nullptr);
    // One button less than there are offers: the faulty offer stays in the catalogue and is
    // skipped only on the screen.
    EXPECT_EQ(menu->Buttons.size(), GameContent::shop().offers.size() - 1);
    // Exactly one error, so the skipped offer is logged once and the remaining offers cause none.
    ASSERT_EQ(Debug::ErrorCount(), 1u);
    bool named = false;
    // Looks through the whole log, since other lines may stand before or after the error. The
    // message counts offers from 0, so offers[2] is the third one.
    for (const auto& line : Debug::Lines()) {
        named = named || line.find(
                             "content/shop.json: offers[2].ID: no upgrade carries the "
                             "ID 9999") != std::string::npos;
    }
    EXPECT_TRUE(named);
}

// A character card's stats line is the content's pattern, each numbered place filled and any
// other text kept as written.
TEST_F(MenuContentTest, ACardsStatsLineFollowsTheContentsPattern) {
    // The new pattern puts the places in another order and adds two that cannot be filled: {9},
    // which has no value, and {x, which is never closed. Both must come out as they were written.
    Replace("screens.json", "\"characterStats\": \"{0}, every {1} s\\nHealth {2}   Speed {3}\"",
            "\"characterStats\": \"{3}|{0}|{9}|{x\"");
    // With the word for melee changed as well, finding "Close" in the line shows that {0} is
    // filled from the content's texts.
    Replace("screens.json", "\"melee\": \"Melee\"", "\"melee\": \"Close\"");
    ASSERT_EQ(LoadError(), "");
    CharacterSelectScreen::Build(GameContent::screens());
    const Text* stats = nullptr;
    // The card is found by its object name, so renaming the character Warden or the card objects
    // breaks this lookup. The search runs on after a match, which means a later card of the same
    // name would win.
    for (const auto& o : Engine::Get().objects()) {
        if (o->name != "Card Warden") continue;
        if (Transform* t = o->transform().Find("Stats"))
            stats = t->gameObject().GetComponent<Text>();
    }
    ASSERT_NE(stats, nullptr);
    // Only the first line is compared. If there is no line break, find gives npos and substr keeps
    // the whole text.
    const std::string line = stats->text.substr(0, stats->text.find('\n'));
    // The speed stands in front of the first bar because the pattern begins with {3}. Its value is
    // not fixed here, only that it is there and written with a decimal point, so tuning the
    // character's speed does not break the test.
    const std::string speed = line.substr(0, line.find('|'));
    EXPECT_FALSE(speed.empty());
    EXPECT_NE(speed.find('.'), std::string::npos) << line;
    // Everything after the speed must match exactly: the kind of attack, then the two unfilled
    // places.
    EXPECT_EQ(line.substr(speed.size()), "|Close|{9}|{x") << line;
}

}  // namespace
}  // namespace orvo::test
