/*
 * Turns a run summary into "key value" text and back. Writing puts the magic word and version
 * first, then the fields, with endStateHash last. Reading checks the first line, then passes each
 * further non-empty line to a parser that picks the field by key and fills a scratch summary. The
 * result is handed over only if every line parsed and an endStateHash line was seen, so a key
 * added to the writer must be added to the parser too.
 */
#include "Scripts/History/RunSummary.h"
#include "platform/core/FloatChars.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace orvo {

namespace {

// Names and figures are written on one line each: a line break in a name would end it early.
std::string OneLine(std::string s) {
    for (char& c : s) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return s;
}

// Succeeds only when the parse uses up the whole text: "12x" is refused although 12 could be read
// from it.
template <class T>
bool Number(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = FromChars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool FiniteFloat(std::string_view text, float& out) {
    return Number(text, out) && std::isfinite(out);
}

// One line of the body: the key, then what it says.
bool ReadLine(const std::string& key, std::string_view value, RunSummary& s) {
    if (key == "id") return Number(value, s.id) && s.id >= 0;
    // The comma operator stores the text and then yields true, so text fields accept any value,
    // even an empty one.
    if (key == "date") return s.date = value, true;
    if (key == "build") return s.build = value, true;
    if (key == "character") return Number(value, s.character) && s.character >= 0;
    if (key == "characterName") return s.characterName = value, true;
    if (key == "daily") return s.dailyDate = value, true;
    if (key == "seed") return Number(value, s.seed);
    if (key == "timeSurvived") return FiniteFloat(value, s.timeSurvived) && s.timeSurvived >= 0;
    if (key == "loops") return Number(value, s.loops) && s.loops >= 0;
    if (key == "level") return Number(value, s.level);
    if (key == "kills") return Number(value, s.kills);
    if (key == "damage") return Number(value, s.damageDealt);
    if (key == "highestDamage") return Number(value, s.highestDamage);
    if (key == "experience") return Number(value, s.experience);
    if (key == "skillPoints") return Number(value, s.skillPoints);
    if (key == "end") return s.endCause = value, true;
    // Repeated upgrade and sample lines append, which keeps their order; for other keys a later
    // line overwrites an earlier one.
    if (key == "upgrade") return s.upgrades.emplace_back(value), true;
    // Assigns before it validates: "1" stores true, "0" stores false, and anything else stores
    // false but fails the line.
    if (key == "recordingKept") return s.recordingKept = value == "1", value == "0" || value == "1";
    if (key == "frames") return Number(value, s.frames) && s.frames >= 0;
    if (key == "endStateHash") return s.endStateHash = value, true;
    if (key == "sample") {
        std::istringstream in{std::string(value)};
        RunSummary::Sample p;
        if (!(in >> p.time >> p.kills >> p.level) || !std::isfinite(p.time)) return false;
        s.timeline.push_back(p);
        return true;
    }
    // An unknown key counts as damage and makes the whole text unreadable.
    return false;
}

}  // namespace

std::string RunSummary::ToText() const {
    std::ostringstream out;
    // Nine significant digits are enough for any float to read back as exactly the same value.
    out.precision(9);
    out << kMagic << ' ' << kVersion << '\n';
    out << "id " << id << '\n';
    out << "date " << OneLine(date) << '\n';
    out << "build " << OneLine(build) << '\n';
    out << "character " << character << '\n';
    out << "characterName " << OneLine(characterName) << '\n';
    if (daily()) out << "daily " << OneLine(dailyDate) << '\n';
    out << "seed " << seed << '\n';
    out << "timeSurvived " << timeSurvived << '\n';
    out << "loops " << loops << '\n';
    out << "level " << level << '\n';
    out << "kills " << kills << '\n';
    out << "damage " << damageDealt << '\n';
    out << "highestDamage " << highestDamage << '\n';
    out << "experience " << experience << '\n';
    out << "skillPoints " << skillPoints << '\n';
    out << "end " << OneLine(endCause) << '\n';
    for (const std::string& u : upgrades) out << "upgrade " << OneLine(u) << '\n';
    for (const Sample& p : timeline)
        out << "sample " << p.time << ' ' << p.kills << ' ' << p.level << '\n';
    out << "recordingKept " << (recordingKept ? 1 : 0) << '\n';
    out << "frames " << frames << '\n';
    // Must stay the last line, because the reader takes its presence as proof that the text was
    // not cut short.
    out << "endStateHash " << OneLine(endStateHash) << '\n';
    return out.str();
}

bool RunSummary::FromText(const std::string& text, RunSummary& out, std::string& error) {
    std::istringstream in(text);
    std::string line;
    // The space after the magic word is part of the test, which also keeps the substr below within
    // the line.
    if (!std::getline(in, line) || !line.starts_with(std::string(kMagic) + ' ')) {
        error = "not a run summary (it does not start with " + std::string(kMagic) + ")";
        return false;
    }
    int version = 0;
    if (!Number(std::string_view(line).substr(std::string_view(kMagic).size() + 1), version)) {
        error = "no format version on the first line";
        return false;
    }
    // Checked before the body, so a newer format is reported as such and not as a damaged line.
    if (version > kVersion) {
        error = "run summary format " + std::to_string(version) + ", this build reads up to " +
                std::to_string(kVersion);
        return false;
    }
    if (version < 1) {
        error = "run summary format " + std::to_string(version) + " is not one this build knows";
        return false;
    }
    // Filled in place of `out`, which therefore stays untouched on every failure.
    RunSummary s;
    bool sawEnd = false;
    // Starts at 2 because the first line is already consumed; blank lines are skipped but still
    // counted.
    for (int number = 2; std::getline(in, line); ++number) {
        if (line.empty()) continue;
        // Only the first space splits, so "end a b" gives the key "end" and the value "a b".
        // Without a space the whole line is the key and the value is empty.
        size_t space = line.find(' ');
        std::string key = line.substr(0, space);
        std::string_view value = space == std::string::npos
                                     ? std::string_view{}
                                     : std::string_view(line).substr(space + 1);
        if (!ReadLine(key, value, s)) {
            error = "line " + std::to_string(number) + " (" + key + ") is damaged";
            return false;
        }
        sawEnd = sawEnd || key == "endStateHash";
    }
    if (!sawEnd) {
        error = "the summary is cut short (no endStateHash line)";
        return false;
    }
    out = std::move(s);
    return true;
}

}  // namespace orvo
