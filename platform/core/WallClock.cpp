/*
 * Reads the system clock, or the fixed value when one is set, and turns seconds since 1970 into
 * UTC text. The date comes from integer arithmetic on a day count.
 */
#include "platform/core/WallClock.h"

#include <chrono>
#include <cstdio>

namespace orvo {

namespace {

// Days since 1970-01-01 to a civil date (proleptic Gregorian), independent of the time zone.
void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    // Moves day zero to 0000-03-01. With years starting in March the leap day comes last, so one
    // formula fits the month lengths; January and February go to the next year at the end.
    days += 719468;
    int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    int64_t doe = days - era * 146097;
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

int64_t FloorDiv(int64_t a, int64_t b) {
    // Rounds down for negative a, given a positive b: second -1 falls on day -1 and reads
    // 1969-12-31 23:59.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

}  // namespace

int64_t WallClock::Now() {
    if (fixed_) return *fixed_;
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string WallClock::UtcDate(int64_t seconds) {
    int y = 0, m = 0, d = 0;
    CivilFromDays(FloorDiv(seconds, 86400), y, m, d);
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", y, m, d);
    return buffer;
}

std::string WallClock::UtcDateTime(int64_t seconds) {
    int64_t inDay = seconds - FloorDiv(seconds, 86400) * 86400;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, " %02d:%02d", static_cast<int>(inDay / 3600),
                  static_cast<int>(inDay % 3600 / 60));
    return UtcDate(seconds) + buffer;
}

}  // namespace orvo
