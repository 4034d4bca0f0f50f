/*
 * Keeps log lines in a fixed ring and sends them on to stderr and a log file when those are
 * enabled. The running total gives both the next slot to write and the range the readers walk.
 * There is no locking around this shared state.
 */
#include "platform/core/Debug.h"

#include <cstdio>

namespace orvo {

std::array<Debug::Line, Debug::kCapacity>& Debug::Ring() {
    static std::array<Line, kCapacity> ring;
    return ring;
}

void Debug::Write(LogLevel level, std::string_view text) {
    // With 8192 slots, the 8193rd line lands in slot 0 again and replaces the oldest.
    Line& line = Ring()[total_ % kCapacity];
    // Only the ring's copy is cut, to 255 bytes, which still fits the one-byte length; stderr and
    // the file get the whole text.
    size_t n = text.size() < kMaxLineLength ? text.size() : kMaxLineLength;
    line.level = level;
    line.length = static_cast<unsigned char>(n);
    text.copy(line.text.data(), n);
    ++total_;
    if (level == LogLevel::Error) ++errorCount_;
    const char* prefix =
        level == LogLevel::Error ? "error: " : (level == LogLevel::Warning ? "warning: " : "");
    if (echo_ && level >= echoLevel_) {
        std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    }
    if (logFile_) {
        std::fprintf(logFile_, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
    }
}

bool Debug::OpenLogFile(const std::string& path, std::string& error) {
    CloseLogFile();
    logFile_ = std::fopen(path.c_str(), "w");
    if (!logFile_) {
        error = "cannot write the log file " + path;
        return false;
    }
    // Line by line, so that the file holds everything up to a crash.
    std::setvbuf(logFile_, nullptr, _IOLBF, 4096);
    return true;
}

void Debug::CloseLogFile() {
    if (!logFile_) return;
    std::fclose(logFile_);
    logFile_ = nullptr;
}

// Old text stays in the slots, but a zero total hides it from the readers.
void Debug::Clear() {
    total_ = 0;
    errorCount_ = 0;
}

std::vector<std::string> Debug::Lines() {
    std::vector<std::string> out;
    size_t first = total_ > kCapacity ? total_ - kCapacity : 0;
    for (size_t i = first; i < total_; ++i) out.emplace_back(Ring()[i % kCapacity].view());
    return out;
}

// Compares with the stored text, which has no level prefix and may have been cut.
size_t Debug::Count(std::string_view exactLine) {
    size_t n = 0;
    size_t first = total_ > kCapacity ? total_ - kCapacity : 0;
    for (size_t i = first; i < total_; ++i) {
        if (Ring()[i % kCapacity].view() == exactLine) ++n;
    }
    return n;
}

bool Debug::Contains(std::string_view fragment) {
    size_t first = total_ > kCapacity ? total_ - kCapacity : 0;
    for (size_t i = first; i < total_; ++i) {
        if (Ring()[i % kCapacity].view().find(fragment) != std::string_view::npos) return true;
    }
    return false;
}

std::string Debug::LastLine() {
    if (total_ == 0) return {};
    return std::string(Ring()[(total_ - 1) % kCapacity].view());
}

}  // namespace orvo
