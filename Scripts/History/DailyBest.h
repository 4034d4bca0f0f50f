#pragma once

#include <optional>
#include <string>

namespace orvo {

// The best time of the daily run of every date, in a file of its own beside the save
// ("daily.txt": a first line naming the format, then "YYYY-MM-DD seconds" per date). A damaged
// line is skipped with a log line; the other dates are kept.
class DailyBest {
  public:
    static constexpr const char* kMagic = "orvo-daily-best";
    static constexpr int kVersion = 1;

    explicit DailyBest(std::string path) : path_(std::move(path)) {}
    static std::string DefaultPath();

    std::optional<float> Best(const std::string& date) const;
    // Keeps `seconds` when it beats the date's best (or there is none). False with a log line
    // when the file cannot be written.
    bool Offer(const std::string& date, float seconds) const;

  private:
    std::string path_;
};

}  // namespace orvo
