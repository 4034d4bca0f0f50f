#include "platform/serialization/DurableFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/core/DurableWrites.h"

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
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now and reports a failure to write back (delayed write errors show up here).
    bool Close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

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

}  // namespace

bool DurableFile::Replace(const std::string& path, std::span<const uint8_t> bytes,
                          std::string& error) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            error = "cannot create folder " + folder.string() + ": " + ec.message();
            return false;
        }
    }
    std::string temporary = TemporaryPath(path);
    if (!WriteTemporary(temporary, bytes, error)) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        error = Reason("cannot rename " + temporary + " to " + path, errno);
        ::unlink(temporary.c_str());
        return false;
    }
    // Makes the rename itself durable. Some file systems cannot flush a folder; the new file is
    // in place all the same, so that is no failure.
    Descriptor dir(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
    DurableWrites::Written();
    return true;
}

DurableFile::ReadResult DurableFile::ReadExclusive(const std::string& path, size_t maxBytes,
                                                   std::vector<uint8_t>& bytes,
                                                   std::string& error) {
    bytes.clear();
    Descriptor fd(::open(path.c_str(), O_RDWR | O_CLOEXEC));
    if (fd.get() < 0) {
        int e = errno;
        error = Reason("cannot open " + path, e);
        return e == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    }
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
        error = Reason("cannot lock " + path, errno);
        return ReadResult::Failed;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        error = path + " is not a regular file";
        return ReadResult::Failed;
    }
    if (static_cast<uint64_t>(info.st_size) > maxBytes) {
        error = path + " holds " + std::to_string(info.st_size) + " bytes, more than the " +
                std::to_string(maxBytes) + " allowed";
        return ReadResult::Failed;
    }
    bytes.resize(static_cast<size_t>(info.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = Reason("cannot read " + path, errno);
            return ReadResult::Failed;
        }
        if (n == 0) break;  // the file shrank meanwhile; what was read is judged by the caller
        done += static_cast<size_t>(n);
    }
    bytes.resize(done);
    return ReadResult::Read;
}

}  // namespace orvo
