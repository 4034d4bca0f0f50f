// Feeds arbitrary text to the preference file parser. What it keeps must write out and read
// back to the same values and the same text, with no line taken for damaged; the count of
// damaged lines must agree with the lines it names.
#include <cstdint>
#include <string_view>

#include "platform/prefs/PreferenceText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using orvo::PreferenceText;
    PreferenceText::Parsed parsed =
        PreferenceText::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (parsed.damagedLines < static_cast<int>(parsed.firstDamaged.size()) ||
        parsed.firstDamaged.size() > static_cast<size_t>(PreferenceText::kReportedLines))
        __builtin_trap();
    std::string written = PreferenceText::Serialise(parsed.values);
    PreferenceText::Parsed again = PreferenceText::Parse(written);
    if (again.damagedLines != 0 || again.values != parsed.values) __builtin_trap();
    if (PreferenceText::Serialise(again.values) != written) __builtin_trap();
    return 0;
}
