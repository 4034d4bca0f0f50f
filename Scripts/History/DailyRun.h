#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace orvo {

// The daily run: one seed for everyone on the same UTC date, with the character of the
// player's choice. The title's "Daily Run" button arms it and opens the character selection,
// whose buttons then start the daily run instead of an ordinary one. It sits beside the
// screen's UIFunctionality.
class DailyRun : public Component {
  public:
    DailyRun();

    void Start() override;

    // A stable hash of the date text (32-bit FNV-1a): the same on every machine and build.
    static uint32_t SeedFor(std::string_view date);

    // Title button: arms the daily run for today and opens the character selection.
    void ChooseDailyRun();
    // Character selection in daily mode: starts the run as SelectCharacterAndStart does, then
    // seeds it with the date's seed.
    void StartDaily(int charid);
    // Back to the title without a daily run.
    void Disarm();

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
