/*
 * Turns the stored preferences into text and back. Parse cuts the content into lines and hands the
 * candidates to ParseEntry, which splits each at its first two tabs and undoes the escapes;
 * Serialise writes the same layout from the map. The split works because Escape leaves no raw tab
 * or line break in a key or text, so both directions have to change together. Nothing is kept
 * between calls.
 */
#include "platform/prefs/PreferenceText.h"

#include <charconv>
#include <cmath>

#include "platform/core/FloatChars.h"

namespace orvo {

namespace {

using PrefValue = PreferenceText::Value;

constexpr std::string_view kHeader = "# orvo preferences: type, key and value separated by tabs";

// The backslash is escaped too, or a text holding a backslash followed by t would come back as a
// tab. A raw carriage return at the end of a text would be lost, since Parse strips one from the
// line end.
std::string Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

bool Unescape(std::string_view text, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Steps onto the character after the backslash; a backslash that ends the text has none,
        // which makes the whole text invalid.
        if (++i == text.size()) return false;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return false;
        }
    }
    return true;
}

// Succeeds only when the number takes up the whole text: 12x leaves the x unread and fails.
template <class T>
bool ParseWhole(std::string_view text, T& out) {
    auto [ptr, ec] = FromChars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

// Parses one entry line; false when it is not a valid entry.
bool ParseEntry(std::string_view line, std::string& key, PrefValue& value) {
    size_t firstTab = line.find('\t');
    if (firstTab == std::string_view::npos) return false;
    // Further tabs stay in the value. In an int entry for the key "level" the tabs are at 3 and 9,
    // so the key is the 5 characters from 4.
    size_t secondTab = line.find('\t', firstTab + 1);
    if (secondTab == std::string_view::npos) return false;
    std::string_view type = line.substr(0, firstTab);
    std::string_view rawKey = line.substr(firstTab + 1, secondTab - firstTab - 1);
    std::string_view rawValue = line.substr(secondTab + 1);
    if (!Unescape(rawKey, key) || key.empty()) return false;
    if (type == "int") {
        int i = 0;
        if (!ParseWhole(rawValue, i)) return false;
        value = i;
        return true;
    }
    if (type == "float") {
        float f = 0.0f;
        if (!ParseWhole(rawValue, f) || !std::isfinite(f)) return false;
        value = f;
        return true;
    }
    if (type == "text") {
        std::string s;
        if (!Unescape(rawValue, s)) return false;
        value = std::move(s);
        return true;
    }
    return false;
}

}  // namespace

PreferenceText::Parsed PreferenceText::Parse(std::string_view content) {
    Parsed parsed;
    size_t pos = 0;
    int lineNumber = 0;
    std::string key;
    while (pos < content.size()) {
        ++lineNumber;
        size_t end = content.find('\n', pos);
        bool complete = end != std::string_view::npos;
        std::string_view line = content.substr(pos, (complete ? end : content.size()) - pos);
        pos = complete ? end + 1 : content.size();
        if (complete && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        // An unfinished last line does not get this exemption, so even a cut-off comment counts as
        // damaged.
        if (complete && (line.empty() || line.front() == '#')) continue;
        PrefValue value;
        if (!complete || !ParseEntry(line, key, value)) {
            // The comparison sees the count before the increment, so the first kReportedLines
            // numbers are kept and later lines are only counted.
            if (parsed.damagedLines++ < kReportedLines) parsed.firstDamaged.push_back(lineNumber);
            continue;
        }
        // A key that occurs twice keeps the value of its later valid line.
        parsed.values[key] = std::move(value);
    }
    return parsed;
}

std::string PreferenceText::Serialise(const Values& values) {
    std::string out(kHeader);
    out += '\n';
    char number[32];
    for (const auto& [key, value] : values) {
        if (const int* i = std::get_if<int>(&value)) {
            // to_chars writes no terminating zero; r.ptr marks where the digits end.
            auto r = std::to_chars(number, number + sizeof number, *i);
            out += "int\t" + Escape(key) + '\t' + std::string(number, r.ptr);
        } else if (const float* f = std::get_if<float>(&value)) {
            auto r = FloatChars::ToChars(number, number + sizeof number, *f);
            out += "float\t" + Escape(key) + '\t' + std::string(number, r.ptr);
        } else {
            out += "text\t" + Escape(key) + '\t' + Escape(std::get<std::string>(value));
        }
        out += '\n';
    }
    return out;
}

}  // namespace orvo
