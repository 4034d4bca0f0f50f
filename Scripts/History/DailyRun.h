#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace orvo {

// The daily run: one seed for everyone on the same UTC date, with the character of the
// player's choice. The character selection's "Daily Run" button arms it (the selection shows
// again with the day's heading), and its character buttons then start the daily run instead of
// an ordinary one; pressed again, it disarms.
class DailyRun : public Component {
  public:
    DailyRun();

    // A stable hash of the date text (32-bit FNV-1a): the same on every machine and build.
    static uint32_t SeedFor(std::string_view date);

    // The selection's button: arms the daily run for today, or disarms it, and shows the
    // selection again.
    void ToggleDailyRun();
    // Character selection in daily mode: starts the run as SelectCharacterAndStart does, then
    // seeds it with the date's seed.
    void StartDaily(int charid);
    // The next selection is an ordinary one (the title screen shows again).
    static void Disarm() { armedDate_.clear(); }

    // Whether the character selection starts a daily run, and for which date.
    static bool armed() { return !armedDate_.empty(); }
    static const std::string& armedDate() { return armedDate_; }
    // The date of the daily run being played (set by StartDaily, read and cleared by whoever
    // keeps the run); empty for an ordinary run.
    static std::string TakeStartedDate();

  private:
    static inline std::string armedDate_;
    static inline std::string startedDate_;
};

}  // namespace orvo
