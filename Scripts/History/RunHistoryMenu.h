#pragma once

#include <string>
#include <vector>

#include "Scripts/History/RunSummary.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"

namespace orvo {

// The "Run history" screen: the kept runs, newest first, in a scrolling list (or the recordings
// put into the shared-recordings folder, after "Open a recording"); a run's page with its
// figures, its upgrades with their icons and a plot of its kills and level over time; "Watch"
// asks for its recording to be played back. Everything is read once when the screen loads.
class RunHistoryMenu : public Component {
  public:
    // Rows the list shows without scrolling.
    static constexpr int kVisibleRows = 8;

    Ref<GameObject> ListPanel;
    Ref<GameObject> PagePanel;
    Ref<Text> ListHeading;
    Ref<Text> ListNote;
    Ref<Scrollbar> ListScroll;
    std::vector<Ref<Button>> Rows;
    std::vector<Ref<Text>> RowLabels;
    Ref<Button> ListBack;
    Ref<Button> OpenRecordingButton;

    Ref<Text> PageTitle;
    // One value label per figure, in the order of Figure.
    std::vector<Ref<Text>> FigureValues;
    std::vector<Ref<Image>> UpgradeIcons;
    Ref<Text> UpgradeNames;
    std::vector<Ref<Image>> KillDots;
    std::vector<Ref<Image>> LevelDots;
    Ref<Text> PlotScale;
    Vector2 PlotSize{900.0f, 300.0f};
    Ref<Text> PageMessage;
    Ref<Button> WatchButton;
    Ref<Button> PageBack;
    // Texts from the content: the list heading in each mode, notes, the "not kept" line.
    std::string HistoryHeading = "RUN HISTORY";
    std::string SharedHeading = "OPEN A RECORDING";
    std::string EmptyNote = "No runs yet: every run you play is kept here.";
    std::string SharedNote = "Put recordings (.rec) in ";
    std::string NotKeptNote = "The disk refused this run's recording: it cannot be watched.";
    std::string DailyMark = "DAILY";

    enum Figure {
        Time,
        Loops,
        Level,
        Kills,
        Damage,
        BestSecond,
        Experience,
        Points,
        End,
        Build,
        kFigures
    };

    RunHistoryMenu();

    void Start() override;
    void Update() override;

    // Row buttons: the run (or shared recording) at that place of the list.
    void OpenRow(int index);
    void ShowList();
    void ShowSharedRecordings();
    void Watch();

    // The folders it reads (the defaults beside the save when empty).
    std::string historyFolder;
    std::string sharedFolder;
    static std::string DefaultSharedFolder();
    // What the list shows at `index` (tests).
    std::string RowText(int index) const;
    int shownRun() const { return shownRun_; }

  private:
    void FillRows();
    void ShowPage(const RunSummary& run);
    void ShowFigures(const RunSummary& run);
    void ShowUpgrades(const RunSummary& run);
    void ShowPlot(const RunSummary& run);
    void FollowSelection();
    static std::string RowOf(const RunSummary& run, const std::string& dailyMark);

    std::vector<RunSummary> runs_;
    std::vector<std::string> shared_;
    bool sharedMode_ = false;
    int shownRun_ = -1;
    std::string watchPath_;
};

}  // namespace orvo
