#pragma once

#include <cmath>
#include <cstdio>
#include <string>

namespace orvo {

// Durations as the menus show them: "{0:00}:{1:00}" (minutes, seconds) and
// "{0:00}:{1:00}:{2:00}" (hours, minutes, seconds). Each part is rounded down and has at least
// two digits; the leading part is not capped.
struct DurationText {
    // Minutes and seconds of `seconds`, e.g. 754 -> "12:34", 6000 -> "100:00".
    static std::string MinutesSeconds(float seconds) {
        long long minutes = WholePart(seconds / 60.0f);
        long long rest = WholePart(std::fmod(Clean(seconds), 60.0f));
        return Format("%02lld:%02lld", minutes, rest);
    }

    // Hours, minutes and seconds of `seconds`, e.g. 3725 -> "01:02:05", 360000 -> "100:00:00".
    static std::string HoursMinutesSeconds(float seconds) {
        long long hours = WholePart(seconds / 3600.0f);
        long long minutes = WholePart(std::fmod(Clean(seconds / 60.0f), 60.0f));
        long long rest = WholePart(std::fmod(Clean(seconds), 60.0f));
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", hours, minutes, rest);
        return buffer;
    }

  private:
    // A damaged record may hold a negative, infinite or NaN time: shown as 0.
    static float Clean(float v) { return std::isfinite(v) && v > 0.0f ? v : 0.0f; }
    // Rounded down; held below what a label could ever need so the conversion stays defined.
    static long long WholePart(float v) {
        float whole = std::floor(Clean(v));
        return whole < 1.0e15f ? static_cast<long long>(whole) : 999999999999999LL;
    }
    static std::string Format(const char* pattern, long long a, long long b) {
        char buffer[48];
        std::snprintf(buffer, sizeof buffer, pattern, a, b);
        return buffer;
    }
};

}  // namespace orvo
