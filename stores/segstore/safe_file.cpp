#include "safe_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <random>

namespace segstore {

ReadFile::ReadFile(const char* path, bool shared_lock) {
    fd_ = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd_ >= 0 && shared_lock && ::flock(fd_, LOCK_SH | LOCK_NB) != 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

ReadFile::~ReadFile() {
    if (fd_ >= 0) ::close(fd_);
}

// Runs a pread/pwrite-like call until count bytes have moved; false on an error or a
// short transfer.
template <typename Buffer, typename Call>
static bool transfer_all(int fd, int64_t offset, Buffer* data, int64_t count, Call call) {
    while (count > 0) {
        ssize_t n = call(fd, data, size_t(count), off_t(offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        offset += n;
        count -= n;
    }
    return true;
}

bool ReadFile::read_at(int64_t offset, void* data, int64_t count) {
    return transfer_all(fd_, offset, static_cast<char*>(data), count, ::pread);
}

static bool write_all(int fd, int64_t offset, const void* data, int64_t count) {
    return transfer_all(fd, offset, static_cast<const char*>(data), count, ::pwrite);
}

SafeWriter::SafeWriter(const char* path, bool keep_contents) {
    if (!path || !*path) return;
    target_ = path;
    // Replace the file a symbolic link names, not the link.
    struct stat info {};
    bool exists = ::stat(path, &info) == 0;
    if (exists) {
        if (!S_ISREG(info.st_mode)) return;
        if (char* real = ::realpath(path, nullptr)) {
            target_ = real;
            std::free(real);
        }
        lock_fd_ = ::open(target_.c_str(), O_RDONLY | O_CLOEXEC);
        if (lock_fd_ < 0 || ::flock(lock_fd_, LOCK_EX | LOCK_NB) != 0) return;
    }
    size_t slash = target_.rfind('/');
    std::string folder =
        slash == std::string::npos ? std::string(".") : target_.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? target_ : target_.substr(slash + 1);
    if (slash != std::string::npos && folder.empty()) folder = "/";
    std::random_device random;
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        std::string candidate = (slash == std::string::npos ? std::string() : folder) + "." + name +
                                ".tmp" + std::to_string(random() % 1000000000u);
        fd_ = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ >= 0)
            temp_ = candidate;
        else if (errno != EEXIST)
            break;
    }
    if (fd_ < 0) return;
    if (exists) {
        (void)::fchmod(fd_, info.st_mode & 07777);
        if (keep_contents) {
            char buffer[65536];
            int64_t at = 0;
            for (;;) {
                ssize_t n = ::pread(lock_fd_, buffer, sizeof buffer, off_t(at));
                if (n < 0 && errno == EINTR) continue;
                if (n < 0 || (n > 0 && !write_all(fd_, at, buffer, n))) {
                    ::close(fd_);
                    fd_ = -1;
                    ::unlink(temp_.c_str());
                    temp_.clear();
                    return;
                }
                if (n == 0) break;
                at += n;
            }
        }
    }
}

SafeWriter::~SafeWriter() {
    if (fd_ >= 0) ::close(fd_);
    if (!temp_.empty()) ::unlink(temp_.c_str());
    if (lock_fd_ >= 0) ::close(lock_fd_);
}

bool SafeWriter::write_at(int64_t offset, const void* data, int64_t count) {
    return fd_ >= 0 && write_all(fd_, offset, data, count);
}

bool SafeWriter::commit() {
    if (fd_ < 0) return false;
    bool good = ::fsync(fd_) == 0;
    good = ::close(fd_) == 0 && good;
    fd_ = -1;
    if (!good || ::rename(temp_.c_str(), target_.c_str()) != 0) return false;
    temp_.clear();
    return true;
}

} // namespace segstore
