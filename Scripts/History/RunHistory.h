#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Scripts/History/RunSummary.h"

namespace orvo {

// The folder of past runs beside the save: for every run a summary ("run-<id>.txt") and, when
// the disk took it, its input recording ("run-<id>.rec"). The newest kKept runs are kept; adding
// one more removes the oldest. Damaged or foreign summaries are left out of the list with a log
// line and never stop the others from showing.
class RunHistory {
  public:
    static constexpr int kKept = 100;
    // Summaries and recordings above these sizes are not read.
    static constexpr size_t kMaxSummaryBytes = size_t{1} << 20;

    explicit RunHistory(std::string folder) : folder_(std::move(folder)) {}
    // "history" in the persistent data folder, beside the save file.
    static std::string DefaultFolder();

    const std::string& folder() const { return folder_; }
    std::string SummaryPath(int id) const;
    std::string RecordingPath(int id) const;

    // Every readable summary, newest first.
    std::vector<RunSummary> List() const;
    // One past run by its id; false when it is missing or damaged.
    bool Find(int id, RunSummary& out) const;
    // The id a run added now would get.
    int NextId() const;

    // Keeps a finished run: its recording (a refusal only clears `recordingKept`), then its
    // summary, then removes the runs beyond kKept. `summary.id` is set. False with a reason when
    // not even the summary could be written.
    bool Add(RunSummary& summary, const std::vector<uint8_t>& recording, std::string& error);

  private:
    std::vector<int> Ids() const;
    void RemoveOldest() const;

    std::string folder_;
};

}  // namespace orvo
