/*
 * Lays out the records screen: backdrop, heading, six tiles in a grid, a badge for the boss and a
 * back button. A tile's value label is created blank and its reference stored in the RecordsScreen
 * component, which thus reaches the widgets without searching for them by name. The wording comes
 * from ScreenTexts, the colours and base text size from its style.
 */
#include "authoring/RecordsScreenBuilder.h"

#include "Scripts/RecordsScreen.h"
#include "Scripts/UIFunctionality.h"
#include "authoring/ScreenLayout.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace orvo {

namespace {

// A tile of the records grid: the figure large, its caption under it.
Text& Tile(GameObject& screen, int index, const std::string& caption, const ScreenStyle& s) {
    // The index fills the grid left to right, three to a row, then downwards. Index 4 has
    // remainder 1 and quotient 1, so it sits at x = -540 + 540 = 0 and y = 150 - 250 = -100. With
    // tiles of 500 by 220 these steps leave gaps of 40 and 30.
    float x = -540.0f + 540.0f * static_cast<float>(index % 3);
    float y = 150.0f - 250.0f * static_cast<float>(index / 3);
    Image& tile = WidgetFactory::Panel(screen, "Tile " + caption,
                                       {{500, 220}, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}}, s.panel,
                                       WidgetFactory::Rounded());
    Text& value =
        WidgetFactory::Label(tile.gameObject(), "Value",
                             {{480, 110}, {0.5f, 1}, {0.5f, 1}, {0, -25}}, "", s.bodySize * 2.0f);
    value.color = s.accent;
    Text& label = ScreenLayout::Body(tile.gameObject(), "Caption",
                                     {{480, 50}, {0.5f, 0}, {0.5f, 0}, {0, 25}}, caption, s);
    label.color = s.muted;
    return value;
}

}  // namespace

void RecordsScreenBuilder::Build(const ScreenTexts& t) {
    const ScreenStyle& s = t.style;
    GameObject& screen = ScreenLayout::Screen("RecordsCanvas");
    ScreenLayout::Backdrop(screen, s);
    ScreenLayout::Heading(screen, t.Text("recordsHeading"), s);
    RecordsScreen& records = screen.AddComponent<RecordsScreen>();
    records.Playtime = Ref<Text>(Tile(screen, 0, t.Text("playtime"), s));
    records.NumberOfRuns = Ref<Text>(Tile(screen, 1, t.Text("runs"), s));
    records.LongestRun = Ref<Text>(Tile(screen, 2, t.Text("longestRun"), s));
    records.HighestLevel = Ref<Text>(Tile(screen, 3, t.Text("highestLevel"), s));
    records.EXPCollected = Ref<Text>(Tile(screen, 4, t.Text("expCollected"), s));
    records.EnemiesSlain = Ref<Text>(Tile(screen, 5, t.Text("totalSlain"), s));

    Image& badge = WidgetFactory::Panel(screen, "BossDefeated",
                                        {{760, 70}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -320}}, s.gold,
                                        WidgetFactory::Rounded());
    Text& badgeText = WidgetFactory::Label(badge.gameObject(), "Text",
                                           {{740, 64}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}},
                                           t.Text("bossDefeated"), s.bodySize);
    badgeText.color = s.background;
    // The whole badge object is handed over, so its panel and text can be switched together.
    records.BossDefeated = Ref<GameObject>(badge.gameObject());

    Button& back = ScreenLayout::MakeButton(
        screen, "BackButton", {s.buttonSize, {0.5f, 0}, {0.5f, 0}, {0, 60}}, t.Text("back"), s);
    ScreenLayout::Bind(back, ScreenLayout::Actions(screen), &UIFunctionality::GoToTitle);
    // The screen has a single button, which therefore serves both as the way back and as the first
    // selection.
    ScreenLayout::BackPath(screen, back);
    ScreenLayout::FirstSelection(back);
}

}  // namespace orvo
