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

    // Creates the lock file when missing and takes the lock without waiting. False with a
    // reason when another holder has it or the file cannot be made.
    bool Acquire(const std::string& path, std::string& error);
    void Release();
    bool held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

}  // namespace orvo
