#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orvo {

// The text form of the preference store: a comment line, then one line per key, "type TAB key
// TAB value", with tabs, line breaks and backslashes in keys and texts escaped. Lines may end
// in "\r\n" (a file saved by an editor on another system) as well as "\n".
class PreferenceText {
  public:
    // One stored value; the alternative is the type it was stored with.
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    // Lines reported one by one; the damaged lines after them are reported as one count.
    static constexpr int kReportedLines = 5;

    struct Parsed {
        Values values;
        // Line numbers (from 1) of the damaged lines, the first kReportedLines of them.
        std::vector<int> firstDamaged;
        int damagedLines = 0;
    };

    // Reads every entry; a line that is not one (a hand edit gone wrong) is skipped, so the
    // values around it are kept. A last line without its line break was cut off while being
    // written, so it counts as damaged too.
    static Parsed Parse(std::string_view content);
    static std::string Serialise(const Values& values);
};

}  // namespace orvo
