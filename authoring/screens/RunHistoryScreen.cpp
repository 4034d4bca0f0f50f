/*
 * Builds the run history as two panels on one canvas, the list of runs and the page of a single
 * run, both driven by one RunHistoryMenu component. The widgets are made once in fixed numbers
 * (rows, figures, upgrade icons, plot dots) and pushed into the component's vectors, so a widget's
 * place in its vector is its identity. A row button calls OpenRow with its index, the page's back
 * button calls ShowList, and the list's back button leaves for the records. The page starts
 * hidden, which leaves the list showing.
 */
#include "authoring/screens/RunHistoryScreen.h"

#include "Scripts/History/RunHistory.h"
#include "Scripts/History/RunHistoryMenu.h"
#include "Scripts/UIFunctionality.h"
#include "authoring/screens/ScreenLayout.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"

namespace orvo {

namespace {

// The height of one list slot; the row button inside it is 10 shorter, so neighbours don't touch.
constexpr float kRowPitch = 76.0f;
// A whole number of slots, so that no row is cut off while the list stands at its top.
constexpr float kViewHeight = kRowPitch * RunHistoryMenu::kVisibleRows;

// Builds the list panel with a row for each run that can be kept, whether or not there is a run to
// show in it. Rows and labels start empty and are filled through the references left in the menu.
void BuildList(GameObject& screen, RunHistoryMenu& menu, const ScreenTexts& t) {
    const ScreenStyle& s = t.style;
    GameObject& panel = WidgetFactory::Stretched(screen, "ListPanel");
    menu.ListPanel = Ref<GameObject>(panel);
    menu.ListHeading = Ref<Text>(ScreenLayout::Heading(panel, t.Text("historyHeading"), s));
    Text& note =
        ScreenLayout::Body(panel, "Note", {{1700, 40}, {0.5f, 1}, {0.5f, 0.5f}, {0, -190}}, "", s);
    note.fontSize = s.bodySize * 0.75f;
    note.color = s.muted;
    menu.ListNote = Ref<Text>(note);

    // The content is as high as all kKept slots together, while the view shows kVisibleRows of
    // them; the frame around the view is 20 higher than the view.
    ScreenLayout::ScrollList list = ScreenLayout::MakeScrollList(
        panel, {{1700, kViewHeight + 20}, {0.5f, 1}, {0.5f, 1}, {0, -225}}, 1650, kViewHeight,
        kRowPitch * static_cast<float>(RunHistory::kKept), s);
    GameObject& content = list.content;
    menu.ListScroll = Ref<Scrollbar>(list.scrollbar);
    for (int i = 0; i < RunHistory::kKept; ++i) {
        // A row is placed by its vertical centre, hence the half slot: row 0 sits at -38 and row 1
        // at -114.
        float y = -kRowPitch * (static_cast<float>(i) + 0.5f);
        Button& row = ScreenLayout::MakeButton(content, "Row " + std::to_string(i),
                                               {{1620, kRowPitch - 10}, {0, 1}, {0, 0.5f}, {10, y}},
                                               "", s, s.bodySize * 0.8f);
        row.gameObject().GetComponentInChildren<Text>()->alignment = TextAlignment::Left;
        // The bound index has to match the row's position in Rows and RowLabels, which holds
        // because all three follow i.
        ScreenLayout::Bind(row, menu, &RunHistoryMenu::OpenRow, i);
        menu.Rows.push_back(Ref<Button>(row));
        menu.RowLabels.push_back(Ref<Text>(*row.gameObject().GetComponentInChildren<Text>()));
    }

    Button& open = ScreenLayout::MakeButton(panel, "OpenRecordingButton",
                                            {s.buttonSize, {0.5f, 0}, {0.5f, 0}, {-310, 60}},
                                            t.Text("openRecording"), s);
    ScreenLayout::Bind(open, menu, &RunHistoryMenu::ShowSharedRecordings);
    menu.OpenRecordingButton = Ref<Button>(open);
    Button& back = ScreenLayout::MakeButton(
        panel, "BackButton", {s.buttonSize, {0.5f, 0}, {0.5f, 0}, {310, 60}}, t.Text("back"), s);
    ScreenLayout::Bind(back, ScreenLayout::Actions(screen), &UIFunctionality::GoToRecords);
    ScreenLayout::BackPath(panel, back);
    menu.ListBack = Ref<Button>(back);
}

// Both halves of the page hang from the top centre, inside the backdrop's glow at every
// window shape: the figures left of the middle, the upgrades and the plot right of it.
constexpr float kLeftEdge = -720.0f;
constexpr float kRightEdge = 720.0f;
constexpr float kMiddleGap = 30.0f;

// Builds the left half of the page: a column of captions, each with an empty value text beside it.
void BuildFigures(GameObject& page, RunHistoryMenu& menu, const ScreenTexts& t) {
    const ScreenStyle& s = t.style;
    // These strings are text keys and object names at once. Their order is the order of
    // FigureValues, so moving an entry here also changes which value belongs to which index.
    const char* captions[RunHistoryMenu::kFigures] = {
        "figureTime",       "figureLoops",      "figureLevel",  "figureKills", "figureDamage",
        "figureBestSecond", "figureExperience", "figurePoints", "figureEnd",   "figureBuild"};
    for (int i = 0; i < RunHistoryMenu::kFigures; ++i) {
        // Ten figures at a pitch of 52 run from -200 down to -668. Captions span -720 to -300 and
        // values -290 to -30, so the two columns stay 10 apart.
        float y = -200.0f - 52.0f * static_cast<float>(i);
        Text& caption =
            ScreenLayout::Body(page, captions[i], {{420, 48}, {0.5f, 1}, {0, 0.5f}, {kLeftEdge, y}},
                               t.Text(captions[i]), s, TextAlignment::Left);
        caption.fontSize = s.bodySize * 0.8f;
        caption.color = s.muted;
        Text& value = ScreenLayout::Body(page, std::string(captions[i]) + "Value",
                                         {{260, 48}, {0.5f, 1}, {1, 0.5f}, {-kMiddleGap, y}}, "", s,
                                         TextAlignment::Right);
        value.fontSize = s.bodySize * 0.8f;
        menu.FigureValues.push_back(Ref<Text>(value));
    }
}

void BuildUpgradesAndPlot(GameObject& page, RunHistoryMenu& menu, const ScreenTexts& t) {
    const ScreenStyle& s = t.style;
    // From 30 to 720 makes 690 units, the width shared by the texts and the plot on this side.
    const float width = kRightEdge - kMiddleGap;
    Text& caption = ScreenLayout::Body(page, "UpgradesCaption",
                                       {{width, 44}, {0.5f, 1}, {0, 0.5f}, {kMiddleGap, -200}},
                                       t.Text("upgradesTaken"), s, TextAlignment::Left);
    caption.fontSize = s.bodySize * 0.8f;
    caption.color = s.muted;
    constexpr int kPerRow = 12;
    for (int i = 0; i < RunHistoryScreen::kUpgradeIcons; ++i) {
        // Twelve icons of 50 at a pitch of 57 end at 30 + 627 + 50 = 707, inside the right edge.
        // The 30 icons fill two rows and half of a third, whose bottom at -394 just clears the
        // names at -405.
        float x = kMiddleGap + 57.0f * static_cast<float>(i % kPerRow);
        float y = -230.0f - 57.0f * static_cast<float>(i / kPerRow);
        Image& icon = WidgetFactory::Panel(page, "UpgradeIcon",
                                           {{50, 50}, {0.5f, 1}, {0, 1}, {x, y}}, Color::white());
        icon.raycastTarget = false;
        menu.UpgradeIcons.push_back(Ref<Image>(icon));
    }
    Text& names = ScreenLayout::Body(page, "UpgradeNames",
                                     {{width, 130}, {0.5f, 1}, {0, 1}, {kMiddleGap, -405}}, "", s,
                                     TextAlignment::Left);
    names.fontSize = s.bodySize * 0.5f;
    names.verticalAlignment = VerticalAlignment::Top;
    menu.UpgradeNames = Ref<Text>(names);

    Text& plotCaption = ScreenLayout::Body(page, "TimelineCaption",
                                           {{width, 44}, {0.5f, 1}, {0, 0.5f}, {kMiddleGap, -560}},
                                           t.Text("timelineCaption"), s, TextAlignment::Left);
    plotCaption.fontSize = s.bodySize * 0.7f;
    plotCaption.color = s.muted;
    // The plotting area without its border, 670 by 200. The component gets the same size that the
    // widgets use, so that dot positions can be worked out against it.
    menu.PlotSize = {width - 20, 200};
    Image& plot = WidgetFactory::Panel(
        page, "Timeline",
        {{menu.PlotSize.x + 20, menu.PlotSize.y + 20}, {0.5f, 1}, {0, 1}, {kMiddleGap, -585}},
        s.panel, WidgetFactory::Rounded());
    // The area starts 10 in from the panel's lower left corner, and the panel is 20 larger each
    // way, so the border is even on all sides.
    GameObject& area =
        WidgetFactory::Widget(plot.gameObject(), "Area", {menu.PlotSize, {0, 0}, {0, 0}, {10, 10}});
    // Dots are anchored to the area's lower left corner and centred on their position, so a point
    // from (0, 0) to PlotSize is where the dot's middle lands. One kill dot and one level dot are
    // made for each index.
    for (int i = 0; i < RunHistoryScreen::kPlotDots; ++i) {
        Image& kill =
            WidgetFactory::Panel(area, "Kills", {{10, 10}, {0, 0}, {0.5f, 0.5f}, {}}, s.accent);
        Image& level =
            WidgetFactory::Panel(area, "Level", {{10, 10}, {0, 0}, {0.5f, 0.5f}, {}}, s.gold);
        kill.raycastTarget = level.raycastTarget = false;
        menu.KillDots.push_back(Ref<Image>(kill));
        menu.LevelDots.push_back(Ref<Image>(level));
    }
    Text& scale = ScreenLayout::Body(page, "TimelineScale",
                                     {{width, 40}, {0.5f, 1}, {0, 0.5f}, {kMiddleGap, -830}}, "", s,
                                     TextAlignment::Left);
    scale.fontSize = s.bodySize * 0.6f;
    scale.color = s.muted;
    menu.PlotScale = Ref<Text>(scale);
}

void BuildPage(GameObject& screen, RunHistoryMenu& menu, const ScreenTexts& t) {
    const ScreenStyle& s = t.style;
    GameObject& page = WidgetFactory::Stretched(screen, "PagePanel");
    menu.PagePanel = Ref<GameObject>(page);
    menu.PageTitle = Ref<Text>(ScreenLayout::Heading(page, "", s));
    BuildFigures(page, menu, t);
    BuildUpgradesAndPlot(page, menu, t);
    Text& message =
        ScreenLayout::Body(page, "Message", {{1700, 70}, {0.5f, 0}, {0.5f, 0.5f}, {0, 150}}, "", s);
    message.fontSize = s.bodySize * 0.8f;
    message.color = s.gold;
    menu.PageMessage = Ref<Text>(message);
    Button& watch = ScreenLayout::MakeButton(
        page, "WatchButton", {s.buttonSize, {0.5f, 0}, {0.5f, 0}, {-310, 60}}, t.Text("watch"), s);
    ScreenLayout::Bind(watch, menu, &RunHistoryMenu::Watch);
    menu.WatchButton = Ref<Button>(watch);
    Button& back = ScreenLayout::MakeButton(
        page, "PageBackButton", {s.buttonSize, {0.5f, 0}, {0.5f, 0}, {310, 60}}, t.Text("back"), s);
    ScreenLayout::Bind(back, menu, &RunHistoryMenu::ShowList);
    ScreenLayout::BackPath(page, back);
    menu.PageBack = Ref<Button>(back);
    // Switched off last, once all its widgets exist and are known to the menu.
    page.SetActive(false);
}

}  // namespace

void RunHistoryScreen::Build(const ScreenTexts& t) {
    const ScreenStyle& s = t.style;
    GameObject& screen = ScreenLayout::Screen("RunHistoryCanvas");
    ScreenLayout::Backdrop(screen, s);
    RunHistoryMenu& menu = screen.AddComponent<RunHistoryMenu>();
    menu.HistoryHeading = t.Text("historyHeading");
    menu.SharedHeading = t.Text("sharedHeading");
    menu.EmptyNote = t.Text("historyEmpty");
    menu.SharedNote = t.Text("sharedNote");
    menu.NotKeptNote = t.Text("notKept");
    menu.DailyMark = t.Text("dailyMark");
    BuildList(screen, menu, t);
    BuildPage(screen, menu, t);
    // ListBack is set by BuildList, so this has to come after it.
    ScreenLayout::FirstSelection(*menu.ListBack);
}

}  // namespace orvo
