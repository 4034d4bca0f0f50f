/*
 * Exercises the skill point shop: pricing, buying, refunding, counting owned stacks and scrolling.
 * The fixture builds a menu whose buttons each sell one boost, and purchases go through the button
 * to two pieces of shared player state, the point balance and the ordered list of owned upgrades.
 * Balance and list are compared after each sequence, so a refund has to undo exactly what the
 * purchases did. Labels and the scroll bar follow on the next frame, which is why tests run one
 * before reading them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Scripts/SkillPointButton.h"
#include "Scripts/SkillPointsMenu.h"
#include "Scripts/Upgrades/StatBoost.h"
#include "platform/core/Application.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "support/GameFixture.h"

namespace orvo::test {
namespace {

// A shop of `count` buttons, each selling its own stat boost, with the labels and scroll bar of
// the shop screen.
class ShopTest : public GameTest {
  protected:
    // Makes ten distinct boosts, enough for the largest shop opened here, and starts with no
    // points so that a test grants exactly what it needs.
    void SetUp() override {
        GameTest::SetUp();
        for (int i = 0; i < 10; ++i) {
            EntityStats boost = StatBoost::NoChange();
            boost.MaxHP = 1.0f;
            upgrades_.push_back(std::make_unique<StatBoost>(boost));
            upgrades_.back()->ID = 300 + i;
            upgrades_.back()->UpgradeShortDescription = "+1 max health";
        }
        playerData().SkillPoints = 0;
    }
    // The input system is reached through a global accessor, so a gamepad scheme chosen by a
    // scroll test is put back before the base fixture is torn down.
    void TearDown() override {
        InputSystem::Get().SetControlScheme(InputSystem::kKeyboardMouseScheme);
        GameTest::TearDown();
    }
    // Builds the shop and runs one frame, in which the buttons count the stacks the player already
    // owns. Upgrades owned beforehand must therefore be in the list before this call. The number
    // of buttons must not exceed the ten boosts, since it indexes them directly.
    SkillPointsMenu& OpenShop(int buttons) {
        GameObject& screen = CreateGameObject("Shop");
        SkillPointsMenu& menu = screen.AddComponent<SkillPointsMenu>();
        menu.SkillPointsText = Ref<Text>(Label(screen));
        menu.MenuSlider =
            Ref<Scrollbar>(CreateGameObject("Bar", &screen.transform()).AddComponent<Scrollbar>());
        for (int i = 0; i < buttons; ++i) {
            GameObject& o = CreateGameObject("Offer", &screen.transform());
            o.AddComponent<Button>();
            SkillPointButton& b = o.AddComponent<SkillPointButton>();
            b.AssignedUpgrade = upgrades_[static_cast<size_t>(i)].get();
            b.UpgradeText = Ref<Text>(Label(o));
            b.StackCostText = Ref<Text>(Label(o));
            b.UpgradeIcon = Ref<Image>(o.AddComponent<Image>());
            menu.Buttons.push_back(Ref<SkillPointButton>(b));
        }
        RunFrames(1);
        return menu;
    }
    static Text& Label(GameObject& parent) {
        return CreateGameObject("Label", &parent.transform()).AddComponent<Text>();
    }
    const Upgrade* U(int i) { return upgrades_[static_cast<size_t>(i)].get(); }
    std::vector<const Upgrade*>& owned() { return playerData().skillPointUpgrades; }

    // Held through unique_ptr so that each boost keeps its address while the vector grows, because
    // the buttons and the owned list refer to them by raw pointer.
    std::vector<std::unique_ptr<StatBoost>> upgrades_;
};

struct PriceCase {
    int cost;
    float scale;
    int stack;
    int price;
};

class ShopPrice : public ShopTest, public ::testing::WithParamInterface<PriceCase> {};

// Sets the button's fields after the shop has opened, so the price comes from these numbers and
// not from the stacks counted on opening.
TEST_P(ShopPrice, GrowsWithTheStacksOwned) {
    const PriceCase& c = GetParam();
    SkillPointButton& b = *OpenShop(1).Buttons[0];
    b.Cost = c.cost;
    b.CostScaleFactor = c.scale;
    b.Stack = c.stack;
    EXPECT_EQ(b.GetScaledCost(), c.price);
}

// The price is the cost raised to the power 1 + scale * stack, rounded to the nearest whole point.
// With two stacks, 500^1.1 is about 930.8 and gives 931. A scale of 0 leaves the exponent at 1, so
// the price stays at 100 for any stack.
INSTANTIATE_TEST_SUITE_P(
    Defaults, ShopPrice,
    ::testing::Values(PriceCase{500, 0.05f, 0, 500}, PriceCase{500, 0.05f, 1, 682},
                      PriceCase{500, 0.05f, 2, 931}, PriceCase{500, 0.05f, 3, 1270},
                      PriceCase{500, 0.05f, 4, 1733}, PriceCase{500, 0.05f, 5, 2364},
                      PriceCase{500, 0.05f, 6, 3226}, PriceCase{500, 0.05f, 7, 4402},
                      PriceCase{500, 0.05f, 8, 6006}, PriceCase{500, 0.05f, 9, 8194},
                      PriceCase{500, 0.05f, 10, 11180},
                      // Past the 32-bit range (500^3.5 is about 2.8e9): held at the maximum.
                      PriceCase{500, 0.05f, 50, 2147483647},
                      PriceCase{500, 0.05f, 1000, 2147483647}, PriceCase{100, 0.0f, 7, 100}));

// Each purchase raises the next price, so the sum is 500 + 682 + 931 + 1270 + 1733 = 5116 and the
// balance ends at exactly 0.
TEST_F(ShopTest, TheFirstFiveStacksCost5116) {
    SkillPointButton& b = *OpenShop(1).Buttons[0];
    playerData().SkillPoints = 5116;
    for (int i = 0; i < 5; ++i) b.AddToUpgradeList();
    EXPECT_EQ(b.Stack, 5);
    EXPECT_EQ(playerData().SkillPoints, 0);
}

TEST_F(ShopTest, ExactlyThePriceBuysAndOnePointLessDoesNothing) {
    SkillPointButton& b = *OpenShop(1).Buttons[0];
    playerData().SkillPoints = 499;
    b.AddToUpgradeList();
    EXPECT_EQ(b.Stack, 0);
    EXPECT_TRUE(owned().empty());
    EXPECT_EQ(PlaysOf(SkillPointButton::kClickSound), 0) << "a refusal is silent";

    playerData().SkillPoints = 500;
    b.AddToUpgradeList();
    EXPECT_EQ(b.Stack, 1);
    EXPECT_EQ(playerData().SkillPoints, 0);
    EXPECT_EQ(owned(), std::vector<const Upgrade*>{U(0)});
    EXPECT_EQ(PlaysOf(SkillPointButton::kClickSound), 1);
}

// The price is held at 2147483647 here, and the balance is one point short of it. An overflow to a
// small or negative price would let this purchase through.
TEST_F(ShopTest, AStackPastThe32BitPriceIsNeverAffordable) {
    SkillPointButton& b = *OpenShop(1).Buttons[0];
    b.Stack = 50;
    playerData().SkillPoints = 2147483646;
    b.AddToUpgradeList();
    EXPECT_EQ(b.Stack, 50);
    EXPECT_EQ(playerData().SkillPoints, 2147483646);
}

TEST_F(ShopTest, BuyingThreeAndRefundingReturns2113AndResetsTheLabel) {
    SkillPointsMenu& menu = OpenShop(2);
    SkillPointButton& b = *menu.Buttons[0];
    // Three stacks cost 500 + 682 + 931 = 2113. The extra 7 points show that a refund adds to the
    // balance instead of replacing it.
    playerData().SkillPoints = 2113 + 7;
    for (int i = 0; i < 3; ++i) b.AddToUpgradeList();
    RunFrames(1);
    EXPECT_EQ(playerData().SkillPoints, 7);
    EXPECT_EQ(b.StackCostText->text, "Stack: <color=white>3</color> \nNext Cost: 1270");
    EXPECT_EQ(menu.SkillPointsText->text, "Skill Points Available: <color=white>7</color>");

    // One refund gives back all the stacks of this button, each at the price paid for it, and the
    // next price falls back to the base cost.
    b.RefundUpgrade();
    RunFrames(1);
    EXPECT_EQ(playerData().SkillPoints, 2120);
    EXPECT_TRUE(owned().empty());
    EXPECT_EQ(b.StackCostText->text, "Stack: <color=white>0</color> \nNext Cost: 500");
    EXPECT_EQ(PlaysOf(SkillPointButton::kClickSound), 3) << "refunds are silent";
}

TEST_F(ShopTest, RefundAllOnNothingOwnedChangesNothing) {
    SkillPointsMenu& menu = OpenShop(3);
    playerData().SkillPoints = 42;
    menu.RefundButton();
    EXPECT_EQ(playerData().SkillPoints, 42);
    for (auto& b : menu.Buttons) EXPECT_EQ(b->Stack, 0);
}

TEST_F(ShopTest, RefundsKeepThePurchaseOrderOfWhatRemainsAndUpgradesNoButtonSells) {
    playerData().SkillPoints = 100000;
    owned() = {U(9)};  // owned, but no button of this shop sells it
    SkillPointsMenu& menu = OpenShop(3);
    SkillPointButton& a = *menu.Buttons[0];
    SkillPointButton& b = *menu.Buttons[1];
    SkillPointButton& c = *menu.Buttons[2];
    a.AddToUpgradeList();
    b.AddToUpgradeList();
    a.AddToUpgradeList();
    c.AddToUpgradeList();
    b.AddToUpgradeList();
    // The list is now 9, 0, 1, 0, 2, 1. Refunding the first button takes out both entries of 0 and
    // leaves 9, 1, 2, 1 in order, and the next purchase goes to the end.
    a.RefundUpgrade();
    c.AddToUpgradeList();
    EXPECT_EQ(owned(), (std::vector<const Upgrade*>{U(9), U(1), U(2), U(1), U(2)}));

    // Refunding everything goes only through the buttons of this shop, so the upgrade that none of
    // them sells stays owned and pays nothing back.
    menu.RefundButton();
    EXPECT_EQ(owned(), std::vector<const Upgrade*>{U(9)});
    EXPECT_EQ(playerData().SkillPoints, 100000) << "every refund returns what was paid";
}

TEST_F(ShopTest, ButtonsCountTheStacksAlreadyOwnedWhenTheShopOpens) {
    // Mixed on purpose: the count has to go by upgrade, not by position or by the length of the
    // list.
    owned() = {U(1), U(0), U(1), U(1)};
    SkillPointsMenu& menu = OpenShop(2);
    EXPECT_EQ(menu.Buttons[0]->Stack, 1);
    EXPECT_EQ(menu.Buttons[1]->Stack, 3);
    EXPECT_EQ(menu.Buttons[1]->UpgradeText->text, "+1 max health");
}

struct ScrollCase {
    RuntimePlatform platform;
    std::string_view scheme;
    int selected;
    float scroll;
};

class ShopScroll : public ShopTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ShopScroll, FollowsTheGamepadSelection) {
    const ScrollCase& c = GetParam();
    SkillPointsMenu& menu = OpenShop(10);
    Application::SetPlatform(c.platform);
    InputSystem::Get().SetControlScheme(c.scheme);
    // Starts halfway, a value the menu itself does not choose in these cases, so a bar left alone
    // can be told from one that was moved.
    menu.MenuSlider->value = 0.5f;
    ui().eventSystem->SetSelectedGameObject(
        &menu.Buttons[static_cast<size_t>(c.selected)]->gameObject());
    RunFrames(1);
    EXPECT_FLOAT_EQ(menu.MenuSlider->value, c.scroll);
}

// The selection moves the bar to one of its two ends and not in proportion: buttons 0 to 7 give 0,
// and 8 and 9 give 1. The rows for 7 and 8 pin the switch.
INSTANTIATE_TEST_SUITE_P(
    Selection, ShopScroll,
    ::testing::Values(ScrollCase{RuntimePlatform::Desktop, InputSystem::kGamepadScheme, 0, 0.0f},
                      ScrollCase{RuntimePlatform::Desktop, InputSystem::kGamepadScheme, 7, 0.0f},
                      ScrollCase{RuntimePlatform::Desktop, InputSystem::kGamepadScheme, 8, 1.0f},
                      ScrollCase{RuntimePlatform::Desktop, InputSystem::kGamepadScheme, 9, 1.0f},
                      // The mouse, touch and phones leave the bar to the player.
                      ScrollCase{RuntimePlatform::Desktop, InputSystem::kKeyboardMouseScheme, 9,
                                 0.5f},
                      ScrollCase{RuntimePlatform::Mobile, InputSystem::kGamepadScheme, 9, 0.5f}));

}  // namespace
}  // namespace orvo::test
