/*
 * Splits label text into its visible characters and the byte ranges to draw in each colour. Parse
 * walks the text once with the open colours on a small fixed stack: a recognised tag only changes
 * the stack, and anything else is copied to the plain text and recorded through AppendRun.
 * StripMarkup makes the same walk and drops the runs, so both agree on what counts as a tag.
 */
#include "platform/ui/ColorMarkup.h"

#include <array>
#include <cctype>

namespace orvo {

namespace {

struct NamedColor {
    std::string_view name;
    Color color;
};

constexpr std::array<NamedColor, 17> kNamedColors{{
    {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
    {"black", {0.0f, 0.0f, 0.0f, 1.0f}},
    {"red", {1.0f, 0.0f, 0.0f, 1.0f}},
    {"green", {0.0f, 0.5f, 0.0f, 1.0f}},
    {"lime", {0.0f, 1.0f, 0.0f, 1.0f}},
    {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
    {"yellow", {1.0f, 1.0f, 0.0f, 1.0f}},
    {"cyan", {0.0f, 1.0f, 1.0f, 1.0f}},
    {"aqua", {0.0f, 1.0f, 1.0f, 1.0f}},
    {"magenta", {1.0f, 0.0f, 1.0f, 1.0f}},
    {"grey", {0.5f, 0.5f, 0.5f, 1.0f}},
    {"gray", {0.5f, 0.5f, 0.5f, 1.0f}},
    {"orange", {1.0f, 0.647f, 0.0f, 1.0f}},
    {"purple", {0.5f, 0.0f, 0.5f, 1.0f}},
    {"brown", {0.647f, 0.165f, 0.165f, 1.0f}},
    {"silver", {0.75f, 0.75f, 0.75f, 1.0f}},
    {"gold", {1.0f, 0.843f, 0.0f, 1.0f}},
}};

// Lowers only `a`, so `b` must already be lower case, as the names in the table are. The cast
// matters because std::tolower is undefined for negative char values.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Writes `out` only once every digit has proved valid. With six digits alpha keeps its initial 1:
// "ff8000" gives 1, about 0.502, 0 and 1.
bool ParseHex(std::string_view digits, Color& out) {
    if (digits.size() != 6 && digits.size() != 8) return false;
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (size_t i = 0; i < digits.size(); i += 2) {
        int hi = HexDigit(digits[i]);
        int lo = HexDigit(digits[i + 1]);
        if (hi < 0 || lo < 0) return false;
        channels[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

// Extends the last run when the new text continues it in the same colour, so a stray '<' does not
// split a run: "a < b" arrives as "a " and "< b" and ends as the single run [0, 5).
void AppendRun(std::vector<TextRun>& runs, size_t begin, size_t end, Color color) {
    if (end <= begin) return;
    if (!runs.empty() && runs.back().end == begin && runs.back().color == color) {
        runs.back().end = end;
        return;
    }
    runs.push_back({begin, end, color});
}

}  // namespace

bool ColorMarkup::ParseColor(std::string_view value, Color& out) {
    if (!value.empty() && value.front() == '#') return ParseHex(value.substr(1), out);
    for (const NamedColor& named : kNamedColors) {
        if (EqualsIgnoringCase(value, named.name)) {
            out = named.color;
            return true;
        }
    }
    return false;
}

void ColorMarkup::Parse(std::string_view text, Color base, std::string& plain,
                        std::vector<TextRun>& runs) {
    plain.clear();
    runs.clear();
    std::array<Color, kMaxNesting> stack{};
    int depth = 0;
    size_t i = 0;
    while (i < text.size()) {
        Color current = depth > 0 ? stack[depth - 1] : base;
        if (text[i] == '<') {
            std::string_view rest = text.substr(i);
            // With nothing open the tag falls through and is copied as text, which also keeps
            // `depth` from going below zero.
            if (rest.starts_with(kClose) && depth > 0) {
                --depth;
                i += kClose.size();
                continue;
            }
            size_t close = rest.find('>');
            // Once kMaxNesting colours are open, a further opening tag stays in the text, so the
            // write to `stack` remains in bounds.
            if (rest.starts_with(kOpen) && close != std::string_view::npos && depth < kMaxNesting) {
                std::string_view value = rest.substr(kOpen.size(), close - kOpen.size());
                // The value may be quoted with a matching pair. The size test stops a lone quote
                // from counting as both ends.
                if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                    value.back() == value.front()) {
                    value = value.substr(1, value.size() - 2);
                }
                Color tagged;
                if (ParseColor(value, tagged)) {
                    stack[depth++] = tagged;
                    i += close + 1;
                    continue;
                }
            }
        }
        // Plain text up to the next possible tag.
        size_t next = text.find('<', i + 1);
        // The search began one past `i`, so a '<' that was not a tag is copied along with the text
        // after it. Searching from `i` would find the same '<' again and never advance.
        if (next == std::string_view::npos) next = text.size();
        size_t begin = plain.size();
        plain.append(text.substr(i, next - i));
        AppendRun(runs, begin, plain.size(), current);
        i = next;
    }
}

std::string ColorMarkup::StripMarkup(std::string_view text) {
    std::string plain;
    std::vector<TextRun> runs;
    Parse(text, Color::white(), plain, runs);
    return plain;
}

}  // namespace orvo
