#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace orvo {

enum class LogLevel { Info, Warning, Error };

// The debug log. Lines are kept in a fixed ring (no allocation per line) so that tests can read
// them back, optionally echoed to stderr from a chosen level up (the game binary echoes
// warnings and errors, or every line when asked to), and optionally written whole to a log file
// (the game keeps the full log of its last start there).
class Debug {
  public:
    static constexpr size_t kCapacity = 8192;
    static constexpr size_t kMaxLineLength = 255;

    static void Log(std::string_view text) { Write(LogLevel::Info, text); }
    static void LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void LogError(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    static void SetEcho(bool echoToStderr) { echo_ = echoToStderr; }
    // Lines below this level are kept but not echoed (long headless sessions echo only
    // warnings and errors).
    static void SetEchoLevel(LogLevel lowest) { echoLevel_ = lowest; }
    static void Clear();

    // Every line from now on also goes to the file at `path`, which is started afresh. False
    // with a reason when it cannot be opened; the log goes on without it.
    static bool OpenLogFile(const std::string& path, std::string& error);
    static void CloseLogFile();

    // Reading back, oldest first among the last kCapacity lines.
    static std::vector<std::string> Lines();
    static size_t Count(std::string_view exactLine);
    static bool Contains(std::string_view fragment);
    static std::string LastLine();
    static size_t ErrorCount() { return errorCount_; }
    static size_t TotalLines() { return total_; }

  private:
    struct Line {
        LogLevel level = LogLevel::Info;
        unsigned char length = 0;
        std::array<char, kMaxLineLength> text{};
        std::string_view view() const { return {text.data(), length}; }
    };
    static std::array<Line, kCapacity>& Ring();

    static inline size_t total_ = 0;
    static inline size_t errorCount_ = 0;
    static inline bool echo_ = false;
    static inline LogLevel echoLevel_ = LogLevel::Info;
    static inline std::FILE* logFile_ = nullptr;
};

}  // namespace orvo
