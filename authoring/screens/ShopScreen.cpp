/*
 * Lays out the upgrade shop as a scrolling two-column grid with refund and back buttons below.
 * Build makes the screen and its SkillPointsMenu, then looks up the upgrade for each catalogue
 * entry and has Offer create a button for it. Each button carries a SkillPointButton with the
 * upgrade, its cost and the labels to fill in, and the menu collects these buttons in catalogue
 * order. The choice of the first selected button comes last because it depends on whether any
 * offer was found.
 */
#include "authoring/screens/ShopScreen.h"

#include <string>

#include "Scripts/SkillPointButton.h"
#include "Scripts/SkillPointsMenu.h"
#include "Scripts/UIFunctionality.h"
#include "Scripts/Upgrades/Upgrade.h"
#include "authoring/screens/ScreenLayout.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace orvo {

namespace {

// The pitches are the cell sizes plus the gaps: 810 - 790 leaves 20 between columns and 155 - 140
// leaves 15 between rows. Changing a cell without its pitch changes the gap.
constexpr int kColumns = 2;
constexpr float kCellWidth = 790.0f;
constexpr float kCellHeight = 140.0f;
constexpr float kRowPitch = 155.0f;
constexpr float kColumnPitch = 810.0f;
// Four rows, the eight buttons the menu keeps in view without scrolling.
constexpr float kViewHeight = kRowPitch * (SkillPointsMenu::kVisibleButtons / kColumns);

SkillPointButton& Offer(GameObject& content, int index, const Upgrade& upgrade,
                        const ShopCatalogue::Offer& offer, const ScreenTexts& t) {
    const ScreenStyle& s = t.style;
    // Fills row by row from the content's top left corner: index 5 is column 1 of row 2, at x = 10
    // + 810 = 820 and y = -8 - 310 = -318.
    float x = 10.0f + kColumnPitch * static_cast<float>(index % kColumns);
    float y = -8.0f - kRowPitch * static_cast<float>(index / kColumns);
    GameObject& o = WidgetFactory::Widget(content, "Offer " + upgrade.UpgradeName,
                                          {{kCellWidth, kCellHeight}, {0, 1}, {0, 1}, {x, y}});
    o.AddComponent<Image>(s.button, WidgetFactory::Rounded());
    Button& button = o.AddComponent<Button>();
    button.colors.selected = {1.5f, 2.2f, 2.6f, 1.0f};
    button.colors.highlighted = {1.3f, 1.3f, 1.35f, 1.0f};
    SkillPointButton& shop = o.AddComponent<SkillPointButton>();
    // Stores the address and not a copy, so the upgrade must outlive this button.
    shop.AssignedUpgrade = &upgrade;
    shop.Cost = offer.Cost;
    shop.CostScaleFactor = offer.CostScaleFactor;
    // This operation is not among those Bind treats as silent, so no select sound is added to the
    // click.
    ScreenLayout::Bind(button, shop, &SkillPointButton::AddToUpgradeList);

    Color well = s.background;
    well.a = 0.8f;
    WidgetFactory::Panel(o, "IconWell",
                         ScreenLayout::Boxed(t, "shopIconWell", {0, 0.5f}, {0, 0.5f}), well,
                         WidgetFactory::Rounded())
        .raycastTarget = false;
    Image& icon = WidgetFactory::Panel(
        o, "Icon", ScreenLayout::Boxed(t, "shopIcon", {0, 0.5f}, {0, 0.5f}), Color::white());
    icon.raycastTarget = false;
    shop.UpgradeIcon = Ref<Image>(icon);
    Text& name = ScreenLayout::Body(o, "Name", ScreenLayout::Boxed(t, "shopName", {0, 1}, {0, 1}),
                                    upgrade.UpgradeName, s, TextAlignment::Left);
    name.color = s.gold;
    // The effect and price labels start empty and are handed to the SkillPointButton, while the
    // name is fixed here and is not passed on.
    Text& effect =
        ScreenLayout::Body(o, "UpgradeText", ScreenLayout::Boxed(t, "shopEffect", {0, 0}, {0, 0}),
                           "", s, TextAlignment::Left);
    effect.fontSize = s.bodySize * 0.85f;
    shop.UpgradeText = Ref<Text>(effect);
    Text& price = ScreenLayout::Body(o, "StackCostText",
                                     ScreenLayout::Boxed(t, "shopPrice", {1, 0.5f}, {1, 0.5f}), "",
                                     s, TextAlignment::Right);
    price.fontSize = s.bodySize * 0.78f;
    price.color = s.muted;
    shop.StackCostText = Ref<Text>(price);
    return shop;
}

}  // namespace

void ShopScreen::Build(const ScreenTexts& t, const ShopCatalogue& catalogue) {
    const ScreenStyle& s = t.style;
    GameObject& screen = ScreenLayout::Screen("ShopCanvas");
    ScreenLayout::Backdrop(screen, s);
    ScreenLayout::Heading(screen, t.Text("shopHeading"), s);
    SkillPointsMenu& menu = screen.AddComponent<SkillPointsMenu>();
    Text& points =
        ScreenLayout::Body(screen, "SkillPointsText",
                           ScreenLayout::Boxed(t, "shopPoints", {0.5f, 1}, {0.5f, 0.5f}), "", s);
    points.fontSize = s.bodySize * 1.3f;
    points.color = s.gold;
    menu.SkillPointsText = Ref<Text>(points);
    Text& hint = ScreenLayout::Body(screen, "Hint",
                                    ScreenLayout::Boxed(t, "shopHint", {0.5f, 1}, {0.5f, 0.5f}),
                                    t.Text("shopHint"), s);
    hint.fontSize = s.bodySize * 0.72f;
    hint.color = s.muted;

    // Rounds up so that an odd last offer gets a row: 9 offers give (9 + 1) / 2 = 5 rows and a
    // content height of 775.
    int rows = (static_cast<int>(catalogue.offers.size()) + kColumns - 1) / kColumns;
    // The view is 1630 wide because the second column ends at 820 + 790 = 1610. The extra 20 in
    // the frame's height leaves 10 above and below the view.
    ScreenLayout::ScrollList list = ScreenLayout::MakeScrollList(
        screen, {{1680, kViewHeight + 20}, {0.5f, 1}, {0.5f, 1}, {0, -285}}, 1630, kViewHeight,
        kRowPitch * static_cast<float>(rows), s);
    GameObject& content = list.content;
    menu.MenuSlider = Ref<Scrollbar>(list.scrollbar);

    int index = 0;
    for (const ShopCatalogue::Offer& offer : catalogue.offers) {
        const Upgrade* upgrade = ShopContent::FindById(offer.id);
        if (!upgrade) {
            Debug::LogError(offer.field + ": no upgrade carries the ID " +
                            std::to_string(offer.id) + "; the shop leaves this offer out");
            continue;
        }
        // The index advances only for offers that are shown, so one that is left out makes no hole
        // in the grid.
        menu.Buttons.push_back(Ref<SkillPointButton>(Offer(content, index++, *upgrade, offer, t)));
    }

    UIFunctionality& actions = ScreenLayout::Actions(screen);
    Button& refund = ScreenLayout::MakeButton(screen, "RefundButton",
                                              {s.buttonSize, {0.5f, 0}, {0.5f, 0}, {-310, 60}},
                                              t.Text("refundAll"), s);
    // Refunding is the menu's own operation, while the back button goes through the screen's
    // UIFunctionality, where GoToTitle counts as silent and gets the select sound.
    ScreenLayout::Bind(refund, menu, &SkillPointsMenu::RefundButton);
    Button& back = ScreenLayout::MakeButton(
        screen, "BackButton", {s.buttonSize, {0.5f, 0}, {0.5f, 0}, {310, 60}}, t.Text("back"), s);
    ScreenLayout::Bind(back, actions, &UIFunctionality::GoToTitle);
    ScreenLayout::BackPath(screen, back);
    // With no offer on show, the back button takes the first selection, so a gamepad user still
    // has somewhere to start.
    if (!menu.Buttons.empty()) {
        ScreenLayout::FirstSelection(*menu.Buttons.front()->GetComponent<Button>());
    } else {
        ScreenLayout::FirstSelection(back);
    }
}

}  // namespace orvo
