/*
 * Checks the shop and menu content from the JSON files through to the built shop screen. The first
 * test follows each offer's ID to its upgrade and adds up what the stat boosts give. The
 * parameterised cases each damage one text in a content file and expect a message naming the file
 * and field. The last test shows the milder path: a dangling offer ID passes loading, and the
 * fault appears only when ShopScreen::Build turns offers into buttons.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Scripts/SkillPointsMenu.h"
#include "Scripts/Upgrades/StatBoost.h"
#include "authoring/ContentLibrary.h"
#include "authoring/GameContent.h"
#include "authoring/ShopContent.h"
#include "authoring/ShopScreen.h"
#include "platform/core/Debug.h"
#include "support/ContentCopyFixture.h"

namespace orvo::test {
namespace {

using MenuContentTest = ContentCopyTest;

TEST_F(MenuContentTest, TheShopSellsPermanentStatUpgradesThatLevelUpsNeverOffer) {
    ASSERT_EQ(LoadError(), "");
    const ContentLibrary& library = ContentLibrary::Get();
    const ShopCatalogue& shop = GameContent::shop();
    ASSERT_GE(shop.offers.size(), 8u);
    // Starts from a neutral stat block so that the sums checked below come from the offers alone.
    // A stat ends above zero only if the shop's boosts to it outweigh any reductions.
    EntityStats covered = StatBoost::NoChange();
    for (const ShopCatalogue::Offer& offer : shop.offers) {
        const Upgrade* u = ShopContent::FindById(offer.id);
        ASSERT_NE(u, nullptr) << offer.id;
        EXPECT_NE(u->UpgradeIcon, nullptr) << u->UpgradeName;
        EXPECT_FALSE(u->UpgradeShortDescription.empty()) << u->UpgradeName;
        const auto& offered = library.offered();
        // Compares pointers, so this asks whether the very same upgrade object is also in the
        // level-up list, not one that merely shares its name.
        EXPECT_EQ(std::count(offered.begin(), offered.end(), u), 0) << u->UpgradeName;
        // An upgrade of another type may be sold as well: it still has to pass the checks above
        // but adds nothing to the covered stats.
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

// Takes its cases as parameters, so each fault runs as a test of its own with a fresh fixture, and
// one failure does not hide the others.
class BrokenMenuContent : public MenuContentTest,
                          public ::testing::WithParamInterface<ContentDamage> {};

TEST_P(BrokenMenuContent, IsReportedWithFileAndField) {
    ExpectRefused(GetParam());
}

// Each case holds the file, a text in it, the replacement and the expected message. The search
// texts repeat the spacing and values of the shipped files, so reformatting or rebalancing those
// files means updating the cases here.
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
                      "content/hud.json: hud.menu.cardDescriptionTop"}));

// An offer naming an ID that no upgrade carries loses only that button, with a log line that
// names the file and the entry; the shop still opens.
TEST_F(MenuContentTest, AnOfferWithAnUnknownIdIsLoggedAndLeftOut) {
    // The newline belongs to the search text: it picks the entry where the ID ends its line, which
    // is the offer. In an upgrade's definition a comma follows the ID.
    Replace("shop.json", "\"ID\": 203\n", "\"ID\": 9999\n");
    ASSERT_EQ(LoadError(), "");
    ShopScreen::Build(GameContent::screens(), GameContent::shop());
    // Build's result is not used here, so the menu it made is looked up among the live objects.
    SkillPointsMenu* menu = FindObjectOfType<SkillPointsMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Buttons.size(), GameContent::shop().offers.size() - 1);
    // Exactly one error: the bad offer is logged once and the remaining offers add none.
    ASSERT_EQ(Debug::ErrorCount(), 1u);
    bool named = false;
    // Searches the whole log, as other lines may stand before or after the one wanted.
    for (const auto& line : Debug::Lines()) {
        named = named || line.find(
                             "content/shop.json: offers[2].ID: no upgrade carries the "
                             "ID 9999") != std::string::npos;
    }
    EXPECT_TRUE(named);
}

}  // namespace
}  // namespace orvo::test
