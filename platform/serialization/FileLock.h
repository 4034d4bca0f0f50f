#pragma once

#include <string>

namespace orvo {

// An exclusive lock on a small lock file, held from Acquire until the object is destroyed (or
// the process ends, which releases it whatever way it ends). Two processes, or two holders in
// one process, never hold the same lock at once, so a second copy of the program learns that
// the first one owns the files beside it.
class FileLock {
  public:
    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    enum class Result { Acquired, HeldElsewhere, Failed };

    // Creates the lock file when missing and takes the lock without waiting. HeldElsewhere
    // when another holder has it; Failed (with a reason) when the file cannot be made or
    // locked at all (a read-only folder, say).
    Result Acquire(const std::string& path, std::string& error);
    void Release();
    bool held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

}  // namespace orvo
