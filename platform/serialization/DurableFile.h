#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace orvo {

// Whole-file reads and crash-safe replacement of small data files (the save file).
class DurableFile {
  public:
    enum class ReadResult { Read, Missing, Failed };

    // Replaces the file at `path` with `bytes` so that a crash, a kill or a failed write at any
    // moment leaves either the complete old file or the complete new one: the bytes go to
    // `path` + ".tmp" in the same folder (created when missing), are flushed to the disk, the
    // temporary file is renamed over `path` and the folder is flushed. False with a reason, the
    // old file untouched and no temporary file left, when a step before the rename fails.
    static bool Replace(const std::string& path, std::span<const uint8_t> bytes,
                        std::string& error);

    // Reads an existing file whole. It is opened for reading and writing and locked against
    // other openers for the time of the read; a missing file is not created. Files above
    // `maxBytes` are refused without being read.
    static ReadResult ReadExclusive(const std::string& path, size_t maxBytes,
                                    std::vector<uint8_t>& bytes, std::string& error);

    static std::string TemporaryPath(const std::string& path) { return path + ".tmp"; }
};

}  // namespace orvo
