#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvo {

// The calendar: what the date and time are in UTC. The simulation never reads it (a run is a
// function of its seed and input); the run history dates its runs with it and the daily run
// takes its seed from the date. Tests fix it.
class WallClock {
  public:
    // Seconds since 1970-01-01 00:00 UTC.
    static int64_t Now();
    // "YYYY-MM-DD" of the given moment.
    static std::string UtcDate(int64_t seconds);
    // "YYYY-MM-DD HH:MM" of the given moment.
    static std::string UtcDateTime(int64_t seconds);
    static std::string Today() { return UtcDate(Now()); }

    // Tests: the clock stands at `seconds` until cleared with nullopt.
    static void Fix(std::optional<int64_t> seconds) { fixed_ = seconds; }

  private:
    static inline std::optional<int64_t> fixed_;
};

}  // namespace orvo
