/*
 * Reads run reports from a folder, averages them and stores a table and a plot next to them. Write
 * drives it: ReadFolder collects the runs and the reasons for skipped files, Csv and Svg each
 * build their whole text in memory, and WriteText stores it. PerCharacter supplies the means for
 * both the plot's bars and the returned text table, so the two agree. The curves come from
 * MeanOverTime, which works on the samples within the runs.
 */
#include "authoring/tools/BalanceSummary.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "authoring/tools/BotReport.h"
#include "authoring/tools/SvgPlot.h"
#include "platform/serialization/DurableFile.h"

namespace orvo {

namespace {

namespace fs = std::filesystem;

const char* const kColours[] = {"#1f77b4", "#d62728", "#2ca02c", "#ff7f0e",
                                "#9467bd", "#8c564b", "#e377c2", "#17becf"};

const std::string& Colour(int character) {
    static const std::vector<std::string> colours(std::begin(kColours), std::end(kColours));
    // Past the eighth colour they repeat, so character 9 looks like character 1. Bars, curves and
    // legend all ask here, which keeps one colour per character across the plot.
    return colours[static_cast<size_t>(character) % colours.size()];
}

std::string Quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        // CSV writes a quote inside a quoted field twice: a"b becomes "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

// The mean of `value` over the runs still going at each sample time, per character.
template <class Value>
std::map<int, std::vector<std::pair<float, float>>> MeanOverTime(const std::vector<RunRecord>& runs,
                                                                 Value value) {
    // Ordered by character and then by slot, so the points of each curve come out in time order.
    std::map<int, std::map<int, std::pair<double, int>>> sums;
    for (const RunRecord& r : runs) {
        for (const RunRecord::Sample& s : r.timeline) {
            // Samples are grouped to the nearest ten seconds, so runs sampled slightly apart share
            // a point: 58.7 s gives 6.37, cut to slot 6, which is plotted at 1.0 minute.
            int slot = static_cast<int>(s.time / 10.0f + 0.5f);
            auto& sum = sums[r.character][slot];
            sum.first += value(s);
            // Only runs with a sample here count, so a curve can fall when a strong run ends:
            // kills of 100 and 300 average 200, and without the second run the next point may be
            // 110.
            sum.second += 1;
        }
    }
    std::map<int, std::vector<std::pair<float, float>>> out;
    for (const auto& [character, slots] : sums) {
        for (const auto& [slot, sum] : slots) {
            out[character].push_back({static_cast<float>(slot) * 10.0f / 60.0f,
                                      static_cast<float>(sum.first / sum.second)});
        }
    }
    return out;
}

bool WriteText(const std::string& path, const std::string& text, std::string& error) {
    std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    if (DurableFile::Replace(path, bytes, error)) return true;
    error = path + ": " + error;
    return false;
}

}  // namespace

std::vector<RunRecord> BalanceSummary::ReadFolder(const std::string& folder,
                                                  std::vector<std::string>& skipped) {
    std::vector<fs::path> files;
    std::error_code ec;
    // A folder that cannot be opened gives no entries, and Write then reports that there are no
    // runs. The summary's own output is not picked up again, as it ends in .csv and .svg.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    }
    // The order of the rows must not depend on the order the folder lists its files in.
    std::sort(files.begin(), files.end());
    std::vector<RunRecord> runs;
    for (const fs::path& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        std::vector<RunRecord> read;
        // One unreadable file does not stop the rest. It is read into a fresh list because
        // ReadRuns may have added some runs before it fails, and those must not count.
        if (!BotReport::ReadRuns(text.str(), read, error)) {
            skipped.push_back(file.string() + ": " + error);
            continue;
        }
        runs.insert(runs.end(), read.begin(), read.end());
    }
    return runs;
}

std::vector<BalanceSummary::CharacterLine> BalanceSummary::PerCharacter(
    const std::vector<RunRecord>& runs) {
    std::map<int, CharacterLine> lines;
    for (const RunRecord& r : runs) {
        CharacterLine& l = lines[r.character];
        l.character = r.character;
        l.name = r.characterName;
        l.runs += 1;
        l.meanSurvival += r.timeSurvived;
        l.meanKills += r.kills;
        l.meanLevel += r.level;
        l.meanSpeed += r.speed();
    }
    std::vector<CharacterLine> out;
    for (auto& [character, l] : lines) {
        // Until here the mean fields hold plain sums: survivals of 60 and 120 s stand as 180 and
        // become 90. A line exists only once a run was added to it, so the divisor is at least 1.
        l.meanSurvival /= l.runs;
        l.meanKills /= l.runs;
        l.meanLevel /= l.runs;
        l.meanSpeed /= l.runs;
        out.push_back(l);
    }
    return out;
}

std::string BalanceSummary::Csv(const std::vector<RunRecord>& runs) {
    std::string out =
        "character,name,seed,run,time_survived_s,loops,level,kills,damage_dealt,highest_dps,"
        "skill_points,end_cause,upgrades,frames,speed_x,mean_frame_ms,p99_frame_ms,"
        "peak_enemies\n";
    // The names and the upgrade list have no length limit, so they are appended as they are;
    // only the numbers go through a buffer, one group at a time.
    char numbers[160];
    for (const RunRecord& r : runs) {
        std::string upgrades;
        // The semicolons keep the list in one field, so its length does not shift the columns
        // after it.
        for (const std::string& u : r.upgrades) upgrades += (upgrades.empty() ? "" : ";") + u;
        std::snprintf(numbers, sizeof numbers, "%d,", r.character);
        out += numbers;
        out += Quoted(r.characterName);
        // Each group prints its own commas, and the order of the values must match the header.
        std::snprintf(numbers, sizeof numbers, ",%u,%d,%.2f,%d,%d,%d,%lld,%d,%d,", r.seed, r.run,
                      static_cast<double>(r.timeSurvived), r.loops, r.level, r.kills,
                      static_cast<long long>(r.damageDealt), r.highestDps, r.skillPointsAwarded);
        out += numbers;
        out += r.endCause;
        out += ',';
        out += Quoted(upgrades);
        std::snprintf(numbers, sizeof numbers, ",%lld,%.1f,%.3f,%.3f,%d\n",
                      static_cast<long long>(r.frames), r.speed(), r.meanFrameMs, r.p99FrameMs,
                      r.peakEnemies);
        out += numbers;
    }
    return out;
}

std::string BalanceSummary::Svg(const std::vector<RunRecord>& runs) {
    std::vector<CharacterLine> lines = PerCharacter(runs);
    SvgPlot plot(960, 1040);
    // Starting at 1 keeps the axes from collapsing to an empty range when the runs are very short
    // or have no kills.
    float longest = 1.0f;
    int mostKills = 1, topLevel = 1;
    int lastCharacter = 0;
    for (const RunRecord& r : runs) {
        longest = std::max(longest, r.timeSurvived / 60.0f);
        mostKills = std::max(mostKills, r.kills);
        topLevel = std::max(topLevel, r.level);
        lastCharacter = std::max(lastCharacter, r.character);
    }
    plot.Text(70, 30, "Bot balance: " + std::to_string(runs.size()) + " runs", "start", 18);

    SvgPlot::Panel survival{80, 70, 840, 250, -0.5f, lastCharacter + 0.5f, 0.0f, longest * 1.1f};
    plot.Axes(survival, "Survival time per character (bar: mean; dots: runs)", "character",
              "minutes");
    for (const CharacterLine& l : lines) {
        float x = static_cast<float>(l.character);
        plot.Bar(survival, x, 0.3f, static_cast<float>(l.meanSurvival / 60.0), Colour(l.character));
        char caption[96];
        std::snprintf(caption, sizeof caption, "%s  %.1f min (%d)", l.name.c_str(),
                      l.meanSurvival / 60.0, l.runs);
        // With a longest run of 20 minutes the axis ends at 22 and the captions stand at 21.3,
        // above the highest dot.
        plot.Label(survival, x, survival.yMax * 0.97f, caption, "middle", 12);
    }
    // The offset comes from the seed, so the same reports draw the same plot. Seed 20 leaves 3,
    // and 3 / 17 * 0.4 - 0.2 is about -0.13; the offset stays within 0.2 of the bar's centre.
    for (const RunRecord& r : runs) {
        // Spread the dots a little so that equal times stay visible.
        float spread = static_cast<float>(r.seed % 17) / 17.0f * 0.4f - 0.2f;
        plot.Dot(survival, static_cast<float>(r.character) + spread, r.timeSurvived / 60.0f,
                 "#333");
    }

    SvgPlot::Panel kills{80, 390, 840, 270, 0.0f, longest, 0.0f, mostKills * 1.05f};
    plot.Axes(kills, "Kills over time (mean of the runs still going)", "run time (minutes)",
              "kills");
    for (const auto& [character, points] :
         MeanOverTime(runs, [](const RunRecord::Sample& s) { return s.kills; })) {
        plot.Line(kills, points, Colour(character));
    }
    SvgPlot::Panel level{80, 730, 840, 250, 0.0f, longest, 0.0f, topLevel * 1.05f};
    plot.Axes(level, "Level over time (mean of the runs still going)", "run time (minutes)",
              "level");
    for (const auto& [character, points] :
         MeanOverTime(runs, [](const RunRecord::Sample& s) { return s.level; })) {
        plot.Line(level, points, Colour(character));
    }
    float legendX = 90;
    for (const CharacterLine& l : lines) {
        plot.Text(legendX, 1025, "\u25A0 " + l.name, "start", 13, Colour(l.character));
        legendX += 140;
    }
    return plot.str();
}

std::string BalanceSummary::Write(const std::string& folder, std::string& error) {
    std::vector<std::string> skipped;
    std::vector<RunRecord> runs = ReadFolder(folder, skipped);
    std::string out;
    // Listed first, so the caller gets the skipped files even when this returns early with an
    // error.
    for (const std::string& s : skipped) out += "skipped " + s + "\n";
    if (runs.empty()) {
        error = "no run reports in " + folder;
        return out;
    }
    if (!WriteText(folder + "/balance.csv", Csv(runs), error) ||
        !WriteText(folder + "/balance.svg", Svg(runs), error)) {
        return out;
    }
    char line[256];
    out += "character          runs  mean survival  mean kills  mean level  mean speed\n";
    for (const CharacterLine& l : PerCharacter(runs)) {
        // Rounded before it is split, so the seconds part cannot show 60: 119.7 becomes 120 and
        // prints as 2:00.
        int seconds = static_cast<int>(l.meanSurvival + 0.5);
        std::snprintf(line, sizeof line, "%d %-15s %5d  %7d:%02d  %10.1f  %10.1f  %9.0fx\n",
                      l.character, l.name.c_str(), l.runs, seconds / 60, seconds % 60, l.meanKills,
                      l.meanLevel, l.meanSpeed);
        out += line;
    }
    out += "wrote " + folder + "/balance.csv and " + folder + "/balance.svg\n";
    return out;
}

}  // namespace orvo
