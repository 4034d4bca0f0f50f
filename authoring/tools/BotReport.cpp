/*
 * Turns a bot session into JSON text and reads the runs back out of such text. ToJson nests each
 * run through RunToJson, and Write stores the result. In the other direction ReadRuns hands each
 * run to RunFromJson, which takes the fields one by one with Take and stops at the first problem.
 * A run key renamed on the writing side must change on the reading side too, because a missing
 * field rejects the text. Session totals, the hash and the invariants are written but not read
 * here.
 */
#include "authoring/tools/BotReport.h"

#include <nlohmann/json.hpp>

#include "platform/serialization/DurableFile.h"

namespace orvo {

namespace {

using nlohmann::json;

json RunToJson(const RunRecord& r) {
    json timeline = json::array();
    // Each sample is a bare triple, so the reader depends on this order.
    for (const RunRecord::Sample& s : r.timeline) timeline.push_back({s.time, s.kills, s.level});
    return {
        {"run", r.run},
        {"character", r.character},
        {"characterName", r.characterName},
        {"seed", r.seed},
        {"timeSurvived", r.timeSurvived},
        {"loops", r.loops},
        {"level", r.level},
        {"kills", r.kills},
        {"damageDealt", r.damageDealt},
        {"highestDps", r.highestDps},
        {"upgrades", r.upgrades},
        {"skillPointsAwarded", r.skillPointsAwarded},
        {"endCause", r.endCause},
        {"simulation",
         {{"frames", r.frames},
          {"simulatedSeconds", r.simulatedSeconds},
          {"wallSeconds", r.wallSeconds},
          {"speed", r.speed()},
          {"meanFrameMs", r.meanFrameMs},
          {"p99FrameMs", r.p99FrameMs},
          {"peakEnemies", r.peakEnemies}}},
        {"timeline", timeline},
    };
}

// A field of a run object, with the run and field named when it is missing or of another type.
template <class T>
bool Take(const json& o, const char* key, T& out, size_t run, std::string& error) {
    auto it = o.find(key);
    if (it == o.end()) {
        error = "runs[" + std::to_string(run) + "]." + key + ": missing";
        return false;
    }
    // A mismatch such as text for a number throws, and that becomes an error string. Numbers
    // convert among themselves, so 12.0 is accepted for an int.
    try {
        out = it->get<T>();
    } catch (const json::exception&) {
        error = "runs[" + std::to_string(run) + "]." + key + ": of the wrong type";
        return false;
    }
    return true;
}

bool RunFromJson(const json& o, size_t i, RunRecord& r, std::string& error) {
    // This check has to come first, because value() below throws on anything but an object.
    if (!o.is_object()) {
        error = "runs[" + std::to_string(i) + "]: not an object";
        return false;
    }
    // The empty default does not excuse a missing simulation: the first Take from it fails, for
    // example with "runs[2].frames: missing". A missing timeline is accepted as a run without
    // samples.
    json simulation = o.value("simulation", json::object());
    json timeline = o.value("timeline", json::array());
    // The chain stops at the first failure, so a later field cannot overwrite its error.
    bool ok =
        Take(o, "run", r.run, i, error) && Take(o, "character", r.character, i, error) &&
        Take(o, "characterName", r.characterName, i, error) && Take(o, "seed", r.seed, i, error) &&
        Take(o, "timeSurvived", r.timeSurvived, i, error) && Take(o, "loops", r.loops, i, error) &&
        Take(o, "level", r.level, i, error) && Take(o, "kills", r.kills, i, error) &&
        Take(o, "damageDealt", r.damageDealt, i, error) &&
        Take(o, "highestDps", r.highestDps, i, error) &&
        Take(o, "upgrades", r.upgrades, i, error) &&
        Take(o, "skillPointsAwarded", r.skillPointsAwarded, i, error) &&
        Take(o, "endCause", r.endCause, i, error) &&
        Take(simulation, "frames", r.frames, i, error) &&
        Take(simulation, "simulatedSeconds", r.simulatedSeconds, i, error) &&
        Take(simulation, "wallSeconds", r.wallSeconds, i, error) &&
        Take(simulation, "meanFrameMs", r.meanFrameMs, i, error) &&
        Take(simulation, "p99FrameMs", r.p99FrameMs, i, error) &&
        Take(simulation, "peakEnemies", r.peakEnemies, i, error);
    if (!ok) return false;
    for (const json& s : timeline) {
        // The size is tested before the elements, since the library does not define indexing past
        // the end of a constant array.
        if (!s.is_array() || s.size() != 3 || !s[0].is_number() || !s[1].is_number() ||
            !s[2].is_number()) {
            error = "runs[" + std::to_string(i) + "].timeline: expected [time, kills, level]";
            return false;
        }
        r.timeline.push_back({s[0].get<float>(), s[1].get<int>(), s[2].get<int>()});
    }
    return true;
}

}  // namespace

std::string BotReport::ToJson() const {
    json runList = json::array();
    for (const RunRecord& r : runs) runList.push_back(RunToJson(r));
    // Session speed counts 60 frames as a simulated second: 36000 frames in 10 wall seconds are
    // 600 / 10 = 60. No wall time gives 0 instead of a division by zero.
    json out = {
        {"format", kFormat},
        {"build", build},
        {"seed", seed},
        {"character", character},
        {"runs", runList},
        {"endStateHash", endStateHash},
        {"session",
         {{"frames", frames},
          {"wallSeconds", wallSeconds},
          {"speed", wallSeconds > 0.0 ? static_cast<double>(frames) / 60.0 / wallSeconds : 0.0}}},
    };
    // The block appears only when invariants were checked; a null breach inside it means that none
    // was recorded.
    if (invariantsChecked) {
        json heap = json::array();
        // A megabyte is 1024 * 1024 bytes here, so 52428800 is written as 50.0.
        for (size_t bytes : heapSamples) heap.push_back(static_cast<double>(bytes) / 1048576.0);
        json breachJson = nullptr;
        if (breach) {
            breachJson = {{"frame", breach->frame},
                          {"invariant", breach->invariant},
                          {"detail", breach->detail}};
        }
        out["invariants"] = {{"frames", frames},
                             {"gameplayScreens", gameplayScreens},
                             {"heapMegabytes", heap},
                             {"breach", breachJson}};
    }
    return out.dump(2) + "\n";
}

bool BotReport::Write(const std::string& path, std::string& error) const {
    std::string text = ToJson();
    std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    if (DurableFile::Replace(path, bytes, error)) return true;
    error = path + ": " + error;
    return false;
}

bool BotReport::ReadRuns(const std::string& text, std::vector<RunRecord>& out, std::string& error) {
    // With exceptions turned off, broken text gives a discarded value, which ends in an error
    // string below.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return false;
    }
    auto runs = doc.find("runs");
    if (runs == doc.end() || !runs->is_array()) {
        error = "runs: missing (expected an array)";
        return false;
    }
    for (size_t i = 0; i < runs->size(); ++i) {
        RunRecord r;
        // Runs before the failing one are already in the caller's list, so a caller that wants all
        // or nothing passes an empty list and drops it on failure, as BalanceSummary::ReadFolder
        // does.
        if (!RunFromJson((*runs)[i], i, r, error)) return false;
        out.push_back(std::move(r));
    }
    return true;
}

}  // namespace orvo
