/*
 * Runs the history screen by switching between two panels, a list and one run's page. Start loads
 * the summaries and fills the rows, then reopens the run named by WatchRequest::openRun or shows
 * the list. Both list modes share the same rows, so sharedMode_ decides whether a row index points
 * into runs_ or shared_. shownRun_ holds the id of the open page, or -1 while the list shows.
 * Playback does not start here: OpenRow and Watch leave a path and a run id in WatchRequest.
 */
#include "Scripts/History/RunHistoryMenu.h"

#include <algorithm>
#include <filesystem>

#include "Scripts/History/RunHistory.h"
#include "Scripts/History/WatchRequest.h"
#include "Scripts/Singletons/AudioManager.h"
#include "Scripts/Singletons/PlayerData.h"
#include "Scripts/UI/DurationText.h"
#include "Scripts/UI/MenuSelection.h"
#include "Scripts/UIFunctionality.h"
#include "Scripts/Upgrades/Upgrade.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

namespace orvo {

namespace {

namespace fs = std::filesystem;

void Show(const Ref<Text>& label, const std::string& text) {
    // A label that is not set is passed over, so callers need no check of their own.
    if (Text* t = label.get()) t->text = text;
}

void SetShown(GameObject* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}

// Null when there is no PlayerData or no upgrade carries the name; ShowUpgrades then shows an icon
// without a sprite.
const Upgrade* FindUpgrade(const std::string& name) {
    const PlayerData* data = PlayerData::instance();
    if (!data) return nullptr;
    for (const Upgrade* u : data->allUpgrades) {
        if (u && u->UpgradeName == name) return u;
    }
    return nullptr;
}

}  // namespace

RunHistoryMenu::RunHistoryMenu() {
    Expose("OpenRow", &RunHistoryMenu::OpenRow);
    Expose("ShowList", &RunHistoryMenu::ShowList);
    Expose("ShowSharedRecordings", &RunHistoryMenu::ShowSharedRecordings);
    Expose("Watch", &RunHistoryMenu::Watch);
}

std::string RunHistoryMenu::DefaultSharedFolder() {
    return Application::persistentDataPath() + "/recordings";
}

void RunHistoryMenu::Start() {
    if (historyFolder.empty()) historyFolder = RunHistory::DefaultFolder();
    if (sharedFolder.empty()) sharedFolder = DefaultSharedFolder();
    runs_ = RunHistory(historyFolder).List();
    sharedMode_ = false;
    FillRows();
    // Back from a watch: the run's page again, with what the watch came to.
    int open = WatchRequest::openRun;
    // Both request fields are cleared once taken, so a later visit does not reopen the page or
    // repeat the message.
    WatchRequest::openRun = -1;
    std::string outcome = std::move(WatchRequest::outcome);
    WatchRequest::outcome.clear();
    if (open >= 0) {
        for (const RunSummary& run : runs_) {
            if (run.id == open) ShowPage(run);
        }
    }
    // Still -1 when no run was asked for, or when the one asked for is not among the loaded
    // summaries.
    if (shownRun_ < 0) {
        ShowList();
        if (!outcome.empty()) Show(ListNote, outcome);
    } else if (!outcome.empty()) {
        // Written after ShowPage, which sets PageMessage itself; the list's note above likewise
        // has to follow FillRows.
        Show(PageMessage, outcome);
    }
}

std::string RunHistoryMenu::RowOf(const RunSummary& run, const std::string& dailyMark) {
    std::string row = run.date + "   " + run.characterName + "   " +
                      DurationText::MinutesSeconds(run.timeSurvived) + "   Lv " +
                      std::to_string(run.level) + "   " + std::to_string(run.kills) + " kills   " +
                      run.endCause;
    if (run.daily()) row += "   " + dailyMark + " " + run.dailyDate;
    if (!run.recordingKept) row += "   (recording not kept)";
    return row;
}

void RunHistoryMenu::FillRows() {
    size_t count = sharedMode_ ? shared_.size() : runs_.size();
    for (size_t i = 0; i < Rows.size(); ++i) {
        Button* row = Rows[i].get();
        if (!row) continue;
        // Rows past the last entry are hidden, and entries past the last row do not show.
        SetShown(&row->gameObject(), i < count);
        if (i < count && i < RowLabels.size())
            Show(RowLabels[i], sharedMode_ ? shared_[i] : RowOf(runs_[i], DailyMark));
    }
    // The bar's 0 is the top of the list, so each refill starts at the first entry.
    if (Scrollbar* bar = ListScroll.get()) bar->value = 0.0f;
    Show(ListHeading, sharedMode_ ? SharedHeading : HistoryHeading);
    Show(ListNote, sharedMode_ ? SharedNote + sharedFolder : (runs_.empty() ? EmptyNote : ""));
}

std::string RunHistoryMenu::RowText(int index) const {
    if (index < 0 || index >= static_cast<int>(RowLabels.size())) return {};
    const Text* t = RowLabels[static_cast<size_t>(index)].get();
    const Button* row =
        index < static_cast<int>(Rows.size()) ? Rows[static_cast<size_t>(index)].get() : nullptr;
    // A hidden row's label keeps its old text, so the text counts only while the row is active.
    return t && row && row->gameObject().activeSelf() ? t->text : std::string();
}

void RunHistoryMenu::ShowList() {
    // FollowSelection does nothing while a page is open; -1 lets it scroll the list again.
    shownRun_ = -1;
    SetShown(PagePanel.get(), false);
    SetShown(ListPanel.get(), true);
    GameObject* first = nullptr;
    // An empty list has its first row hidden, and the focus then falls to the Back button.
    if (!Rows.empty() && Rows[0].get() && Rows[0]->gameObject().activeSelf())
        first = &Rows[0]->gameObject();
    if (!first && ListBack.get()) first = &ListBack->gameObject();
    if (EventSystem* events = MenuSelection::Events(); events && first)
        events->SetSelectedGameObject(first);
}

void RunHistoryMenu::ShowSharedRecordings() {
    UIFunctionality::Click();
    shared_.clear();
    std::error_code ec;
    for (fs::directory_iterator it(sharedFolder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() == ".rec" && it->is_regular_file())
            shared_.push_back(it->path().filename().string());
    }
    std::sort(shared_.begin(), shared_.end());
    // Cut after sorting, so the names that stay depend on the alphabet and not on the order in
    // which the folder lists them.
    if (shared_.size() > Rows.size()) shared_.resize(Rows.size());
    // The button works both ways: a second press returns to the kept runs, which are still in
    // runs_.
    sharedMode_ = !sharedMode_;
    FillRows();
    ShowList();
}

void RunHistoryMenu::OpenRow(int index) {
    UIFunctionality::Click();
    if (index < 0) return;
    // FillRows put entry i into row i, so the index picks the entry directly once it is checked
    // against the list in use.
    if (sharedMode_) {
        if (index >= static_cast<int>(shared_.size())) return;
        // Only names found in the folder itself are opened: no path comes from outside.
        WatchRequest::runId = -1;
        WatchRequest::pendingPath = sharedFolder + "/" + shared_[static_cast<size_t>(index)];
        return;
    }
    if (index < static_cast<int>(runs_.size())) ShowPage(runs_[static_cast<size_t>(index)]);
}

void RunHistoryMenu::ShowPage(const RunSummary& run) {
    shownRun_ = run.id;
    // The empty path makes Watch do nothing for a run without a recording, whatever state the
    // button is in.
    watchPath_ = run.recordingKept ? RunHistory(historyFolder).RecordingPath(run.id) : "";
    SetShown(ListPanel.get(), false);
    SetShown(PagePanel.get(), true);
    std::string title = run.characterName + "   " + run.date;
    if (run.daily()) title += "   " + DailyMark + " " + run.dailyDate;
    Show(PageTitle, title);
    ShowFigures(run);
    ShowUpgrades(run);
    ShowPlot(run);
    Show(PageMessage, run.recordingKept ? "" : NotKeptNote);
    Button* watch = WatchButton.get();
    if (watch) watch->interactable = run.recordingKept;
    // Keyboard and gamepad start on Watch when it can be pressed, otherwise on Back.
    GameObject* first = watch && watch->interactable ? &watch->gameObject()
                        : PageBack.get()             ? &PageBack->gameObject()
                                                     : nullptr;
    if (EventSystem* events = MenuSelection::Events(); events && first)
        events->SetSelectedGameObject(first);
}

void RunHistoryMenu::ShowFigures(const RunSummary& run) {
    // The order is that of the enum Figure, whose kFigures sizes the array, so a new figure has to
    // go into both at the same place. Three skill points show as +3.
    const std::string values[kFigures] = {DurationText::MinutesSeconds(run.timeSurvived),
                                          std::to_string(run.loops),
                                          std::to_string(run.level),
                                          std::to_string(run.kills),
                                          std::to_string(run.damageDealt),
                                          std::to_string(run.highestDamage),
                                          std::to_string(run.experience),
                                          std::string("+").append(std::to_string(run.skillPoints)),
                                          run.endCause,
                                          run.build};
    for (size_t i = 0; i < FigureValues.size() && i < kFigures; ++i)
        Show(FigureValues[i], values[i]);
}

void RunHistoryMenu::ShowUpgrades(const RunSummary& run) {
    std::string names;
    for (size_t i = 0; i < UpgradeIcons.size(); ++i) {
        Image* icon = UpgradeIcons[i].get();
        if (!icon) continue;
        // An upgrade that is not found keeps its slot, so the icons after it stay in line with the
        // run's order.
        const Upgrade* u = i < run.upgrades.size() ? FindUpgrade(run.upgrades[i]) : nullptr;
        SetShown(&icon->gameObject(), i < run.upgrades.size());
        icon->sprite = u ? u->UpgradeIcon : nullptr;
    }
    // The text names the upgrades in full, including those beyond the last icon.
    for (const std::string& name : run.upgrades) {
        if (!names.empty()) names += ", ";
        names += name;
    }
    Show(UpgradeNames, names.empty() ? "-" : names);
}

// Kills and level against run time, each scaled to the plot's height by its own maximum.
void RunHistoryMenu::ShowPlot(const RunSummary& run) {
    const auto& samples = run.timeline;
    // Starting the maxima at 1 keeps the divisions below away from zero: a run without kills draws
    // its dots along the bottom edge.
    float maxTime = 1.0f;
    int maxKills = 1, maxLevel = 1;
    for (const RunSummary::Sample& p : samples) {
        maxTime = std::max(maxTime, p.time);
        maxKills = std::max(maxKills, p.kills);
        maxLevel = std::max(maxLevel, p.level);
    }
    size_t dots = std::min(KillDots.size(), LevelDots.size());
    // Rounded up so that the samples fit the dots: 250 samples on 100 dots give (250 + 99) / 100 =
    // 3, so samples 0, 3, up to 249 use 84 dots and the other 16 are hidden.
    size_t stride = samples.size() > dots ? (samples.size() + dots - 1) / dots : 1;
    for (size_t i = 0; i < dots; ++i) {
        size_t at = i * stride;
        bool shown = at < samples.size();
        Image* kill = KillDots[i].get();
        Image* level = LevelDots[i].get();
        if (kill) SetShown(&kill->gameObject(), shown);
        if (level) SetShown(&level->gameObject(), shown);
        if (!shown) continue;
        const RunSummary::Sample& p = samples[at];
        // In a 600 second run on a plot 900 wide, the sample at 300 seconds lands at x = 450.
        float x = p.time / maxTime * PlotSize.x;
        if (kill)
            kill->transform().SetLocalPosition(
                {x, static_cast<float>(p.kills) / maxKills * PlotSize.y, 0});
        if (level)
            level->transform().SetLocalPosition(
                {x, static_cast<float>(p.level) / maxLevel * PlotSize.y, 0});
    }
    Show(PlotScale, "0 - " + DurationText::MinutesSeconds(maxTime) + "    kills up to " +
                        std::to_string(maxKills) + "    level up to " + std::to_string(maxLevel));
}

void RunHistoryMenu::Watch() {
    UIFunctionality::Click();
    if (watchPath_.empty()) return;
    // ShowPage sets the id and the path together, so they belong to the same run.
    WatchRequest::runId = shownRun_;
    WatchRequest::pendingPath = watchPath_;
}

void RunHistoryMenu::Update() {
    FollowSelection();
}

// A keyboard or gamepad selection below the visible rows scrolls the list to it.
void RunHistoryMenu::FollowSelection() {
    Scrollbar* bar = ListScroll.get();
    GameObject* selected = MenuSelection::Selected();
    if (!bar || !selected || shownRun_ >= 0) return;
    size_t count = sharedMode_ ? shared_.size() : runs_.size();
    // Past this point count - kVisibleRows is at least 1, so the unsigned subtraction cannot wrap
    // and the division below is never by zero.
    if (count <= static_cast<size_t>(kVisibleRows)) return;
    for (size_t i = 0; i < Rows.size() && i < count; ++i) {
        const Button* row = Rows[i].get();
        if (!row || &row->gameObject() != selected) continue;
        // The bar's 0 to 1 covers the rows that do not fit. With 28 entries, 20 do not fit, so 0.5
        // puts row 10 on top and rows 10 to 17 in view. Selecting row 18 asks for top row 11 and
        // sets 0.55; selecting row 5 sets 0.25; a row already in view leaves the list where it is.
        float top = bar->value * static_cast<float>(count - kVisibleRows);
        float wanted = top;
        if (static_cast<float>(i) < top) wanted = static_cast<float>(i);
        if (static_cast<float>(i) >= top + kVisibleRows)
            wanted = static_cast<float>(i - kVisibleRows + 1);
        bar->value = wanted / static_cast<float>(count - kVisibleRows);
    }
}

}  // namespace orvo
