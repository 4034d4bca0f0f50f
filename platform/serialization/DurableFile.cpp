#include "platform/serialization/DurableFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/serialization/DurableWrites.h"

namespace orvo {

namespace {

std::string Reason(const std::string& what, int error) {
    return what + ": " + std::strerror(error);
}

// Closes the descriptor when it goes out of scope, whatever path is taken.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    // Two copies would close the same number twice, and by then it could belong to another file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now and reports a failure to write back (delayed write errors show up here).
    bool Close() {
        int fd = fd_;
        // Cleared first, so that the destructor does not close the descriptor again.
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

// A single write may take only part of the data: if 4096 of 10000 bytes go out, the next call
// starts at byte 4096. A call interrupted by a signal is simply repeated.
bool WriteAll(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool WriteTemporary(const std::string& temporary, std::span<const uint8_t> bytes,
                    std::string& error) {
    // O_TRUNC empties a temporary file left behind by an interrupted run, so no old bytes remain
    // after the new ones.
    Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0) {
        error = Reason("cannot create " + temporary, errno);
        return false;
    }
    if (!WriteAll(fd.get(), bytes)) {
        error = Reason("cannot write " + temporary, errno);
        return false;
    }
    // The rename must not reach the disk before the data it points to.
    if (::fsync(fd.get()) != 0) {
        error = Reason("cannot flush " + temporary, errno);
        return false;
    }
    if (!fd.Close()) {
        error = Reason("cannot close " + temporary, errno);
        return false;
    }
    return true;
}

// Makes a rename or a new link in `folder` durable. Some file systems cannot flush a folder;
// the file is in place all the same, so that is no failure.
void FlushFolder(const std::filesystem::path& folder) {
    Descriptor dir(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a plain file";
}

}  // namespace

bool DurableFile::WriteTarget(const std::string& path, std::string& target, std::string& error) {
    // The same limit as the system's own resolution of a path.
    constexpr int kMaxLinks = 40;
    std::filesystem::path at = path;
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        struct stat info {};
        if (::lstat(at.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            target = at.string();
            return true;
        }
        std::error_code ec;
        std::filesystem::path next = std::filesystem::read_symlink(at, ec);
        if (ec) {
            error = "cannot read the link " + at.string() + ": " + ec.message();
            return false;
        }
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    error = path + " is a chain of more than " + std::to_string(kMaxLinks) +
            " symbolic links (a loop?)";
    return false;
}

bool DurableFile::Replace(const std::string& path, std::span<const uint8_t> bytes,
                          std::string& error) {
    // Renaming over a link would replace the link itself and leave its target with old data.
    std::string target;
    if (!WriteTarget(path, target, error)) return false;
    struct stat existing {};
    if (::lstat(target.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        error = target + " is not a regular file (" + KindOf(existing.st_mode) +
                "); it is not replaced";
        return false;
    }
    std::filesystem::path folder = std::filesystem::path(target).parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            error = "cannot create folder " + folder.string() + ": " + ec.message();
            return false;
        }
    }
    std::string temporary = TemporaryPath(target);
    if (!WriteTemporary(temporary, bytes, error)) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        error = Reason("cannot rename " + temporary + " to " + target, errno);
        ::unlink(temporary.c_str());
        return false;
    }
    FlushFolder(folder);
    DurableWrites::Written();
    return true;
}

DurableFile::ReadResult DurableFile::ReadExclusive(const std::string& path, size_t maxBytes,
                                                   std::vector<uint8_t>& bytes,
                                                   std::string& error) {
    bytes.clear();
    // Non-blocking, so that a FIFO without a writer cannot stall the open; a regular file
    // reads the same either way.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        int e = errno;
        error = Reason("cannot open " + path, e);
        // No file can be stored under a name whose folder is a file.
        return e == ENOENT || e == ENOTDIR ? ReadResult::Missing : ReadResult::Failed;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        error = Reason("cannot examine " + path, errno);
        return ReadResult::Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        error = path + " is not a regular file (" + KindOf(info.st_mode) + ")";
        return ReadResult::Failed;
    }
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        error = Reason("cannot lock " + path + " (another program holds it)", errno);
        return ReadResult::Failed;
    }
    if (static_cast<uint64_t>(info.st_size) > maxBytes) {
        error = path + " holds " + std::to_string(info.st_size) + " bytes, more than the " +
                std::to_string(maxBytes) + " allowed";
        return ReadResult::TooLarge;
    }
    bytes.resize(static_cast<size_t>(info.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = Reason("cannot read " + path, errno);
            bytes.clear();
            return ReadResult::Failed;
        }
        if (n == 0) break;  // the file shrank meanwhile; what was read is judged by the caller
        done += static_cast<size_t>(n);
    }
    bytes.resize(done);
    return ReadResult::Read;
}

bool DurableFile::KeepAside(const std::string& path, std::span<const uint8_t> bytes, bool haveBytes,
                            std::string& keptAs, std::string& error) {
    constexpr int kMaxCopies = 100;
    std::string why =
        "every name from .unreadable to .unreadable." + std::to_string(kMaxCopies) + " is taken";
    for (int n = 1; n <= kMaxCopies; ++n) {
        std::string name = path + ".unreadable";
        if (n > 1) name.append(".").append(std::to_string(n));
        // A second link keeps the very bytes, whatever their size, without reading them.
        if (::linkat(AT_FDCWD, path.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            FlushFolder(std::filesystem::path(name).parent_path());
            keptAs = name;
            return true;
        }
        if (errno == EEXIST) continue;
        why = Reason("cannot link " + path + " to " + name, errno);
        if (!haveBytes) break;
        Descriptor fd(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
        if (fd.get() < 0) {
            if (errno == EEXIST) continue;
            why = Reason("cannot create " + name, errno);
            break;
        }
        if (WriteAll(fd.get(), bytes) && ::fsync(fd.get()) == 0 && fd.Close()) {
            FlushFolder(std::filesystem::path(name).parent_path());
            keptAs = name;
            return true;
        }
        why = Reason("cannot write " + name, errno);
        ::unlink(name.c_str());
        break;
    }
    error = why;
    return false;
}

bool DurableFile::IsWriteProtected(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

}  // namespace orvo
