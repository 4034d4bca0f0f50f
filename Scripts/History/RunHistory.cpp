/*
 * Stores finished runs as files that share a number, and finds them again by scanning the folder.
 * No index is kept: Ids takes the numbers from the summary names, and List, NextId and
 * RemoveOldest build on its newest-first order. Add writes the recording, then the summary, then
 * trims, so a run counts as kept once its summary is on disk.
 */
#include "Scripts/History/RunHistory.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/serialization/DurableFile.h"

namespace orvo {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "run-";
constexpr std::string_view kSummaryExtension = ".txt";
constexpr std::string_view kRecordingExtension = ".rec";

// The id in "run-<id>.txt", or -1 for any other name.
int IdOf(const std::string& name) {
    // A name that passes both tests has at least eight characters, so the lengths subtracted below
    // cannot wrap; run-.txt leaves no digits and gives -1.
    if (!name.starts_with(kPrefix) || !name.ends_with(kSummaryExtension)) return -1;
    std::string_view digits(name);
    digits =
        digits.substr(kPrefix.size(), digits.size() - kPrefix.size() - kSummaryExtension.size());
    int id = -1;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    // The digits must be used up to the last one: run-12a.txt stops at the a, and an overlong
    // number does not fit an int, so both give -1.
    return ec == std::errc() && ptr == digits.data() + digits.size() && id >= 0 ? id : -1;
}

std::string FileName(int id, std::string_view extension) {
    std::string digits = std::to_string(id);
    // 42 becomes 000042; an id of seven digits or more keeps its full length.
    if (digits.size() < 6) digits.insert(0, 6 - digits.size(), '0');
    return std::string(kPrefix) + digits + std::string(extension);
}

bool ReadSummary(const std::string& path, int id, RunSummary& out) {
    std::vector<uint8_t> bytes;
    std::string error;
    DurableFile::ReadResult read =
        DurableFile::ReadExclusive(path, RunHistory::kMaxSummaryBytes, bytes, error);
    if (read == DurableFile::ReadResult::Missing) return false;
    if (read == DurableFile::ReadResult::Failed) {
        Debug::LogWarning("Run history: " + path + " left out: " + error);
        return false;
    }
    if (!RunSummary::FromText(std::string(bytes.begin(), bytes.end()), out, error)) {
        Debug::LogWarning("Run history: " + path + " left out: " + error);
        return false;
    }
    // The file's name is the run's number; a copied or renamed file keeps its place by it.
    out.id = id;
    return true;
}

}  // namespace

std::string RunHistory::DefaultFolder() {
    return Application::persistentDataPath() + "/history";
}

std::string RunHistory::SummaryPath(int id) const {
    return folder_ + "/" + FileName(id, kSummaryExtension);
}

std::string RunHistory::RecordingPath(int id) const {
    return folder_ + "/" + FileName(id, kRecordingExtension);
}

std::vector<int> RunHistory::Ids() const {
    std::vector<int> ids;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list through ec, without an exception.
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        int id = IdOf(it->path().filename().string());
        if (id >= 0) ids.push_back(id);
    }
    // Numbers are compared, not names, so 1000000 comes before 999999.
    std::sort(ids.begin(), ids.end(), std::greater<>());
    return ids;
}

std::vector<RunSummary> RunHistory::List() const {
    std::vector<RunSummary> runs;
    for (int id : Ids()) {
        RunSummary s;
        if (ReadSummary(SummaryPath(id), id, s)) runs.push_back(std::move(s));
    }
    return runs;
}

bool RunHistory::Find(int id, RunSummary& out) const {
    return id >= 0 && ReadSummary(SummaryPath(id), id, out);
}

int RunHistory::NextId() const {
    std::vector<int> ids = Ids();
    // Ids looks at names alone, so a damaged summary still counts and its number is not handed out
    // again while the file is there.
    return ids.empty() ? 1 : ids.front() + 1;
}

bool RunHistory::Add(RunSummary& summary, const std::vector<uint8_t>& recording,
                     std::string& error) {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    summary.id = NextId();
    std::string recordingError;
    // The flag has to be settled before ToText below turns the summary into its stored text.
    summary.recordingKept =
        DurableFile::Replace(RecordingPath(summary.id), recording, recordingError);
    if (!summary.recordingKept) {
        Debug::LogWarning("Run history: the recording of run " + std::to_string(summary.id) +
                          " was not kept: " + recordingError);
    }
    std::string text = summary.ToText();
    std::vector<uint8_t> bytes(text.begin(), text.end());
    if (!DurableFile::Replace(SummaryPath(summary.id), bytes, error)) {
        error = SummaryPath(summary.id) + ": " + error;
        Debug::LogWarning("Run history: run " + std::to_string(summary.id) +
                          " was not kept: " + error);
        return false;
    }
    RemoveOldest();
    return true;
}

void RunHistory::RemoveOldest() const {
    std::vector<int> ids = Ids();
    // With 101 summaries, index 100 holds the lowest id, and that run goes. A run without a
    // recording is no obstacle, as errors from remove are dropped.
    for (size_t i = kKept; i < ids.size(); ++i) {
        std::error_code ignored;
        fs::remove(SummaryPath(ids[i]), ignored);
        fs::remove(RecordingPath(ids[i]), ignored);
    }
}

}  // namespace orvo
