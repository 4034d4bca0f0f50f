/*
 * Holds an exclusive flock through one descriptor, fd_, which is -1 while nothing is held. Acquire
 * stores the descriptor only once the lock is taken, and Release closes it, which drops the lock.
 */
#include "platform/serialization/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace orvo {

FileLock::~FileLock() {
    Release();
}

FileLock::Result FileLock::Acquire(const std::string& path, std::string& error) {
    // Any lock already held is given up first, so a failed Acquire leaves this object holding
    // none.
    Release();
    // Non-blocking: something other than a regular file in its place must not stall the open.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot open the lock file " + path + ": " + std::strerror(errno);
        return Result::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int e = errno;
        error = e == EWOULDBLOCK ? path + " is locked: another copy of the game uses these files"
                                 : "cannot lock " + path + ": " + std::strerror(e);
        ::close(fd);
        return e == EWOULDBLOCK ? Result::HeldElsewhere : Result::Failed;
    }
    fd_ = fd;
    return Result::Acquired;
}

void FileLock::Release() {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
}

}  // namespace orvo
