/*
 * Lays out the records page as a grid of six tiles, a badge and two buttons, and hands the parts
 * that change to a RecordsScreen component on the canvas. Tile builds one figure with its caption
 * and returns the figure's text, which starts empty; Build stores it in the matching field of the
 * component. Captions, boxes and colours come from the ScreenTexts passed in.
 */
#include "authoring/screens/RecordsScreenBuilder.h"

#include "Scripts/History/RunHistoryLink.h"
#include "Scripts/RecordsScreen.h"
#include "Scripts/UIFunctionality.h"
#include "authoring/screens/ScreenLayout.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

namespace orvo {

namespace {

// A tile of the records grid: the figure large, its caption under it.
Text& Tile(GameObject& screen, int index, const std::string& caption, const ScreenTexts& t) {
    // The index fills the grid row by row, three to a row: the remainder picks the column and the
    // integer division the row. Index 4 gives x = -540 + 540 = 0 and y = 150 - 250 = -100, the
    // middle of the second row.
    const ScreenStyle& s = t.style;
    float x = -540.0f + 540.0f * static_cast<float>(index % 3);
    float y = 150.0f - 250.0f * static_cast<float>(index / 3);
    Image& tile = WidgetFactory::Panel(
        screen, "Tile " + caption,
        ScreenLayout::Boxed(t, "recordTile", {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}), s.panel,
        WidgetFactory::Rounded());
    Text& value = WidgetFactory::Label(tile.gameObject(), "Value",
                                       ScreenLayout::Boxed(t, "recordValue", {0.5f, 1}, {0.5f, 1}),
                                       "", s.bodySize * 2.0f);
    value.color = s.accent;
    Text& label = ScreenLayout::Body(tile.gameObject(), "Caption",
                                     ScreenLayout::Boxed(t, "recordCaption", {0.5f, 0}, {0.5f, 0}),
                                     caption, s);
    label.color = s.muted;
    // The caption is final here, so the caller needs a handle on the figure alone.
    return value;
}

}  // namespace

void RecordsScreenBuilder::Build(const ScreenTexts& t) {
    const ScreenStyle& s = t.style;
    GameObject& screen = ScreenLayout::Screen("RecordsCanvas");
    ScreenLayout::Backdrop(screen, s);
    ScreenLayout::Heading(screen, t.Text("recordsHeading"), s);
    RecordsScreen& records = screen.AddComponent<RecordsScreen>();
    records.Playtime = Ref<Text>(Tile(screen, 0, t.Text("playtime"), t));
    records.NumberOfRuns = Ref<Text>(Tile(screen, 1, t.Text("runs"), t));
    records.LongestRun = Ref<Text>(Tile(screen, 2, t.Text("longestRun"), t));
    records.HighestLevel = Ref<Text>(Tile(screen, 3, t.Text("highestLevel"), t));
    records.EXPCollected = Ref<Text>(Tile(screen, 4, t.Text("expCollected"), t));
    records.EnemiesSlain = Ref<Text>(Tile(screen, 5, t.Text("totalSlain"), t));

    Image& badge = WidgetFactory::Panel(
        screen, "BossDefeated", ScreenLayout::Boxed(t, "recordsBadge", {0.5f, 0.5f}, {0.5f, 0.5f}),
        s.gold, WidgetFactory::Rounded());
    Text& badgeText =
        WidgetFactory::Label(badge.gameObject(), "Text",
                             ScreenLayout::Boxed(t, "recordsBadgeText", {0.5f, 0.5f}, {0.5f, 0.5f}),
                             t.Text("bossDefeated"), s.bodySize);
    badgeText.color = s.background;
    // The reference is to the badge's whole object, so switching it off hides the text along with
    // the panel. It is left active here.
    records.BossDefeated = Ref<GameObject>(badge.gameObject());

    Button& back = ScreenLayout::MakeButton(
        screen, "BackButton", {s.buttonSize, {0.5f, 0}, {0.5f, 0}, {310, 60}}, t.Text("back"), s);
    ScreenLayout::Bind(back, ScreenLayout::Actions(screen), &UIFunctionality::GoToTitle);
    ScreenLayout::BackPath(screen, back);
    Button& history = ScreenLayout::MakeButton(screen, "RunHistoryButton",
                                               {s.buttonSize, {0.5f, 0}, {0.5f, 0}, {-310, 60}},
                                               t.Text("runHistory"), s);
    // Unlike the back button, this one is bound to a component added for it, not to the shared
    // UIFunctionality.
    ScreenLayout::Bind(history, screen.AddComponent<RunHistoryLink>(),
                       &RunHistoryLink::GoToRunHistory);
    // Back is both the first selection and the target of the back path.
    ScreenLayout::FirstSelection(back);
}

}  // namespace orvo
