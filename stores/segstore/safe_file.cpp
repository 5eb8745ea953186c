#include "safe_file.h"

#include "kernel/file_replace.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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
    // Replace the file a symbolic link names, not the link.
    std::string target = kernel::ResolvedPath(path);
    if (target.empty()) return; // a link that may not be followed
    struct stat info {};
    bool exists = ::stat(target.c_str(), &info) == 0;
    mode_t mode = 0666;
    if (exists) {
        // A folder, or a file this process may not write, is not replaced.
        if (!S_ISREG(info.st_mode) || kernel::IsWriteProtected(target)) return;
        lock_fd_ = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
        if (lock_fd_ < 0 || ::flock(lock_fd_, LOCK_EX | LOCK_NB) != 0) return;
        mode = info.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (!file_.Begin(target, mode)) return;
    if (exists && keep_contents) {
        char buffer[65536];
        int64_t at = 0;
        for (;;) {
            ssize_t n = ::pread(lock_fd_, buffer, sizeof buffer, off_t(at));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 || (n > 0 && !write_all(file_.Fd(), at, buffer, n))) {
                file_.Discard();
                return;
            }
            if (n == 0) break;
            at += n;
        }
    }
}

SafeWriter::~SafeWriter() {
    if (lock_fd_ >= 0) ::close(lock_fd_);
}

bool SafeWriter::write_at(int64_t offset, const void* data, int64_t count) {
    return ok() && write_all(file_.Fd(), offset, data, count);
}

bool SafeWriter::commit() {
    return ok() && file_.Commit();
}

} // namespace segstore
