/*
 * Lays out the results page: a heading, a panel of eight captioned rows and the two buttons that
 * lead on. Row builds a line and returns its value text, which is empty until something writes to
 * it; Build stores these references in a ResultsMenu component on the canvas. The row index passed
 * in sets both the position and the striping.
 */
#include "authoring/screens/ResultsScreen.h"

#include "Scripts/ResultsMenu.h"
#include "Scripts/UIFunctionality.h"
#include "authoring/screens/ScreenLayout.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace orvo {

namespace {

// The distance from one row's top to the next; the row itself is 8 shorter, which leaves a gap
// between the stripes.
constexpr float kRowHeight = 66.0f;

// One line of the results panel: the caption on the left, the value on the right.
Text& Row(GameObject& panel, int index, const std::string& caption, const ScreenTexts& t,
          Color valueColor) {
    const ScreenStyle& s = t.style;
    // Rows hang from the panel's top edge by their own top edge. Index 3 starts at -40 - 198 =
    // -238, and the last one, index 7, runs from -502 to -560, so a ninth row would need 66 more
    // units of panel.
    float y = -40.0f - kRowHeight * static_cast<float>(index);
    GameObject& row = WidgetFactory::Widget(panel, "Row " + caption,
                                            {{1000, kRowHeight - 8}, {0.5f, 1}, {0.5f, 1}, {0, y}});
    // Even rows get a band behind them; the copy of the colour keeps the shared style unchanged
    // when its alpha is lowered.
    if (index % 2 == 0) {
        Color stripe = s.band;
        stripe.a = 0.6f;
        row.AddComponent<Image>(stripe, WidgetFactory::Rounded()).raycastTarget = false;
    }
    Text& label = ScreenLayout::Body(row, "Caption",
                                     ScreenLayout::Boxed(t, "resultsCaption", {0, 0.5f}, {0, 0.5f}),
                                     caption, s, TextAlignment::Left);
    label.color = s.muted;
    Text& value = ScreenLayout::Body(row, "Value",
                                     ScreenLayout::Boxed(t, "resultsValue", {1, 0.5f}, {1, 0.5f}),
                                     "", s, TextAlignment::Right);
    value.fontSize = s.bodySize * 1.2f;
    value.color = valueColor;
    return value;
}

}  // namespace

void ResultsScreen::Build(const ScreenTexts& t) {
    const ScreenStyle& s = t.style;
    GameObject& screen = ScreenLayout::Screen("ResultsCanvas");
    ScreenLayout::Backdrop(screen, s);
    ResultsMenu& results = screen.AddComponent<ResultsMenu>();
    // The heading gets its text now, and the component holds it as well so that it can be changed.
    results.ResultsHeader = Ref<Text>(ScreenLayout::Heading(screen, t.Text("resultsHeading"), s));

    Image& panel = WidgetFactory::Panel(
        screen, "Panel", ScreenLayout::Boxed(t, "resultsPanel", {0.5f, 1}, {0.5f, 1}), s.panel,
        WidgetFactory::Rounded());
    GameObject& p = panel.gameObject();
    Color plain = s.buttonText;
    results.RunDuration = Ref<Text>(Row(p, 0, t.Text("runTime"), t, plain));
    results.SkillPoints = Ref<Text>(Row(p, 1, t.Text("pointsGained"), t, s.gold));
    results.PickedUp = Ref<Text>(Row(p, 2, t.Text("pointsPickedUp"), t, s.gold));
    results.EnemiesSlain = Ref<Text>(Row(p, 3, t.Text("enemiesSlain"), t, plain));
    results.HighestDamage = Ref<Text>(Row(p, 4, t.Text("highestDamage"), t, plain));
    results.Level = Ref<Text>(Row(p, 5, t.Text("level"), t, plain));
    results.EXP = Ref<Text>(Row(p, 6, t.Text("experience"), t, s.accent));
    results.KilledBy = Ref<Text>(Row(p, 7, t.Text("killedBy"), t, plain));
    // A wording from the content rather than a widget, handed over for ResultsMenu to use.
    results.SurvivedText = t.Text("survived");

    UIFunctionality& actions = ScreenLayout::Actions(screen);
    Button& shop = ScreenLayout::MakeButton(screen, "ShopButton",
                                            {s.buttonSize, {0.5f, 0}, {0.5f, 0}, {-310, 90}},
                                            t.Text("toShop"), s);
    ScreenLayout::Bind(shop, actions, &UIFunctionality::GoToSkillPoints);
    Button& title = ScreenLayout::MakeButton(screen, "TitleButton",
                                             {s.buttonSize, {0.5f, 0}, {0.5f, 0}, {310, 90}},
                                             t.Text("toTitle"), s);
    ScreenLayout::Bind(title, actions, &UIFunctionality::GoToTitle);
    // The gamepad selection starts on the shop, while the back path takes the title button.
    ScreenLayout::FirstSelection(shop);
    ScreenLayout::BackPath(screen, title);
}

}  // namespace orvo
