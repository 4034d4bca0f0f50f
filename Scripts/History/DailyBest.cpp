/*
 * Keeps the longest time offered for each date in a small text file. No table stays in memory
 * between calls: Best and Offer both read the whole file into a map sorted by date, and Offer
 * writes the whole map back when a new time wins. A file whose first line is not recognised is
 * neither used nor overwritten.
 */
#include "Scripts/History/DailyBest.h"

#include <cmath>
#include <map>
#include <sstream>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/serialization/DurableFile.h"

namespace orvo {

namespace {

constexpr size_t kMaxBytes = size_t{1} << 20;

using Table = std::map<std::string, float>;

// False when the file is there but not one this build may rewrite (foreign or newer).
bool Read(const std::string& path, Table& table) {
    table.clear();
    std::vector<uint8_t> bytes;
    std::string error;
    auto read = DurableFile::ReadExclusive(path, kMaxBytes, bytes, error);
    // A missing file counts as an empty table, so the first Offer can create it.
    if (read == DurableFile::ReadResult::Missing) return true;
    if (read == DurableFile::ReadResult::Failed) {
        Debug::LogWarning("Daily best times: " + path + ": " + error);
        return false;
    }
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::string line;
    std::getline(in, line);
    std::string magic;
    int version = 0;
    std::istringstream head(line);
    // An empty file fails here as well, since no magic can be read from it.
    if (!(head >> magic >> version) || magic != DailyBest::kMagic || version < 1 ||
        version > DailyBest::kVersion) {
        Debug::LogWarning("Daily best times: " + path + " is not a daily-best file of format " +
                          std::to_string(DailyBest::kVersion) + "; it is not read");
        return false;
    }
    for (int number = 2; std::getline(in, line); ++number) {
        std::istringstream fields(line);
        std::string date;
        float seconds = 0.0f;
        if (line.empty()) continue;
        if (!(fields >> date >> seconds) || !std::isfinite(seconds) || seconds < 0.0f ||
            date.size() != 10) {
            Debug::LogWarning("Daily best times: " + path + " line " + std::to_string(number) +
                              " is damaged and skipped");
            continue;
        }
        table[date] = seconds;
    }
    return true;
}

}  // namespace

std::string DailyBest::DefaultPath() {
    return Application::persistentDataPath() + "/daily.txt";
}

std::optional<float> DailyBest::Best(const std::string& date) const {
    Table table;
    // A refused file leaves the table empty, so the result needs no check: the answer is then
    // nullopt.
    Read(path_, table);
    auto it = table.find(date);
    if (it == table.end()) return std::nullopt;
    return it->second;
}

bool DailyBest::Offer(const std::string& date, float seconds) const {
    Table table;
    if (!Read(path_, table)) return false;  // kept as it is
    auto it = table.find(date);
    // Longer is better: with 312.5 stored, 300 returns true and leaves the file alone, while 320
    // is written.
    if (it != table.end() && it->second >= seconds) return true;
    table[date] = seconds;
    std::ostringstream out;
    // Nine significant digits bring a 32-bit float back unchanged: 0.1f is written as 0.100000001
    // and reads back as the same value.
    out.precision(9);
    out << kMagic << ' ' << kVersion << '\n';
    for (const auto& [d, s] : table) out << d << ' ' << s << '\n';
    std::string text = out.str();
    std::vector<uint8_t> bytes(text.begin(), text.end());
    std::string error;
    if (DurableFile::Replace(path_, bytes, error)) return true;
    Debug::LogWarning("Daily best times: " + path_ + " not written: " + error);
    return false;
}

}  // namespace orvo
