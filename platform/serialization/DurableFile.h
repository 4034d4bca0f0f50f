#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace orvo {

// Whole-file reads and crash-safe replacement of small data files (the save file, the
// preferences, recordings and reports).
class DurableFile {
  public:
    enum class ReadResult {
        Read,
        // Nothing is stored under the name (a dangling link counts as nothing stored).
        Missing,
        // A regular file above the size cap: refused without being read.
        TooLarge,
        // The name exists but could not be opened, locked, examined or read, or it is not a
        // regular file (a folder, a FIFO, a device): whatever it holds is unknown.
        Failed,
    };

    // Replaces the file at `path` with `bytes` so that a crash, a kill or a failed write at any
    // moment leaves either the complete old file or the complete new one: the bytes go to a
    // temporary file beside it (its folder created when missing), are flushed to the disk, the
    // temporary file is renamed over the old one and the folder is flushed. A symbolic link at
    // `path` is written through: its target is replaced and the link stays. False with a
    // reason, the old file untouched and no temporary file left, when a step before the rename
    // fails.
    static bool Replace(const std::string& path, std::span<const uint8_t> bytes,
                        std::string& error);

    // Reads an existing regular file whole, holding an exclusive lock on it for the time of
    // the read (another process's lock makes it Failed). It is opened for reading only, never
    // created, and a FIFO or device in its place is refused without blocking or being read.
    // Files above `maxBytes` are TooLarge. `error` says why for every result but Read.
    static ReadResult ReadExclusive(const std::string& path, size_t maxBytes,
                                    std::vector<uint8_t>& bytes, std::string& error);

    // Keeps the file at `path` under the first free name of `path` + ".unreadable",
    // ".unreadable.2", ... so that an earlier kept copy (or whatever else holds a name) is
    // never replaced. The copy is a second link to the same bytes where the file system allows
    // it, else `bytes` (what was read of the file, when it was read whole) written anew. False
    // with a reason when no copy could be made; `keptAs` names the copy otherwise.
    static bool KeepAside(const std::string& path, std::span<const uint8_t> bytes, bool haveBytes,
                          std::string& keptAs, std::string& error);

    // The file a write to `path` ends in: `path` itself, or the target of the chain of
    // symbolic links at `path`. False with a reason for a chain that loops or runs too long.
    static bool WriteTarget(const std::string& path, std::string& target, std::string& error);

    // Whether the regular file at `path` is marked read-only (no write permission bit at all),
    // which the superuser's permission to write over it does not change.
    static bool IsWriteProtected(const std::string& path);

    static std::string TemporaryPath(const std::string& path) { return path + ".tmp"; }
};

}  // namespace orvo
