#include "stores/gamestore/prl_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace gamestore {

namespace {

// Two bytes far beyond any library's data stand for "a writer" and "anyone".
constexpr off_t kWriterByte = off_t(1) << 62;
constexpr off_t kPresenceByte = kWriterByte + 1;

bool set_lock(int fd, short type, off_t at) {
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = at;
    fl.l_len = 1;
    // Open-file-description locks: they conflict between any two opens, also in one process,
    // and closing another descriptor of the file does not drop them. A file system without
    // locks cannot share-protect its files; they open unprotected.
    if (fcntl(fd, F_OFD_SETLK, &fl) == 0) return true;
    return errno != EAGAIN && errno != EACCES;
}

// Whether this open is the only one holding the file: both bytes could be taken for
// writing (a descriptor not open for writing, or a file system without locks, never is).
bool held_alone(int fd) {
    for (off_t at : {kWriterByte, kPresenceByte}) {
        struct flock fl {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        fl.l_start = at;
        fl.l_len = 1;
        if (fcntl(fd, F_OFD_SETLK, &fl) != 0) return false;
    }
    return true;
}

// Reads or writes exactly len bytes at offset.
bool transfer(int fd, char* p, int64_t len, int64_t offset, bool writing) {
    while (len > 0) {
        ssize_t n =
            writing ? pwrite(fd, p, size_t(len), offset) : pread(fd, p, size_t(len), offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        offset += n;
        len -= n;
    }
    return true;
}

bool copy_contents(int from, int to) {
    struct stat st {};
    if (fstat(from, &st) != 0) return false;
    off_t in = 0, out = 0;
    off_t left = st.st_size;
    while (left > 0) {
        ssize_t n = copy_file_range(from, &in, to, &out, static_cast<size_t>(left), 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        left -= n;
    }
    if (left == 0) return true;
    // The kernel could not copy: do it by hand from where it stopped.
    std::vector<char> buf(1 << 20);
    while (left > 0) {
        ssize_t n =
            pread(from, buf.data(), buf.size() < size_t(left) ? buf.size() : size_t(left), in);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        if (!transfer(to, buf.data(), n, out, true)) return false;
        out += n;
        in += n;
        left -= n;
    }
    return true;
}

// A new file at path that is held against sweeps before it has its name; -1 when the file
// system makes no unnamed files or the name is taken.
int make_held(const std::string& path, mode_t mode) {
    if (::access("/proc/self/fd", X_OK) != 0) return -1;
    int fd = ::open(kernel::FolderOf(path).c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
    if (fd < 0) return -1;
    kernel::HoldTemporary(fd);
    std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) return fd;
    ::close(fd);
    return -1;
}

} // namespace

bool lock_for_mode(int fd, int mode) {
    // An open library (or lock file) that is a temporary is never swept away under it; a
    // sweep that is testing it now refuses the open.
    if (!kernel::HoldTemporary(fd)) return false;
    switch (mode) {
    case 0:
        return set_lock(fd, F_WRLCK, kWriterByte) && set_lock(fd, F_RDLCK, kPresenceByte);
    case 1:
        return set_lock(fd, F_RDLCK, kPresenceByte);
    case 2:
        return set_lock(fd, F_WRLCK, kWriterByte) && set_lock(fd, F_WRLCK, kPresenceByte);
    default:
        return false;
    }
}

// The lock file may be replaced by a closing process that saw no other holder: only a
// lock on the file that the name still gives counts. A lock file that is no plain file or
// that another user than the library's owner made is not trusted: the library's own locks
// are all there is then.
bool PrlFile::lock_beside(int mode, uid_t owner) {
    lock_path_ =
        kernel::FolderOf(target_) + "/." + target_.substr(target_.rfind('/') + 1) + ".lock";
    for (int attempt = 0; attempt < 8; ++attempt) {
        mode_t mask = umask(0);
        umask(mask);
        int fd = make_held(lock_path_, 0666 & ~mask);
        if (fd < 0)
            fd = ::open(lock_path_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                        0666 & ~mask);
        // In a folder this user cannot write, the library file's own locks are all there is;
        // a reader still uses a lock file that is there.
        if (fd < 0 && mode == 1)
            fd = ::open(lock_path_.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            lock_path_.clear();
            return true;
        }
        struct stat held {
        }, named{};
        if (fstat(fd, &held) != 0 || !S_ISREG(held.st_mode) || held.st_uid != owner) {
            ::close(fd);
            lock_path_.clear();
            return true;
        }
        // A sweep testing a lock file that a killed process left may remove it next: then
        // make a new one once it is gone.
        if (!kernel::HoldTemporary(fd)) {
            ::close(fd);
            usleep(1000);
            continue;
        }
        if (!lock_for_mode(fd, mode)) {
            ::close(fd);
            lock_path_.clear();
            return false;
        }
        if (lstat(lock_path_.c_str(), &named) == 0 && named.st_dev == held.st_dev &&
            named.st_ino == held.st_ino) {
            lock_fd_ = fd;
            return true;
        }
        ::close(fd);
    }
    lock_path_.clear();
    return false;
}

void PrlFile::unlock_beside() {
    if (lock_fd_ < 0) return;
    struct stat held {
    }, named{};
    if (held_alone(lock_fd_) && fstat(lock_fd_, &held) == 0 &&
        lstat(lock_path_.c_str(), &named) == 0 && named.st_dev == held.st_dev &&
        named.st_ino == held.st_ino)
        unlink(lock_path_.c_str());
    ::close(lock_fd_);
    lock_fd_ = -1;
    lock_path_.clear();
}

bool PrlFile::open(const std::string& path, int mode) {
    close();
    if (mode < 0 || mode > 2) return false;
    int flags = (mode == 1 ? O_RDONLY : O_RDWR) | O_CLOEXEC;
    target_ = kernel::ResolvedPath(path);
    if (target_.empty()) return false; // a link that may not be followed
    struct stat first {};
    if (stat(target_.c_str(), &first) != 0 || !S_ISREG(first.st_mode)) return false;
    // A file without write bits is write-protected for every user, root too.
    if (mode != 1 && kernel::IsWriteProtected(target_)) return false;
    if (!lock_beside(mode, first.st_uid)) return false;
    // A publish by another process may replace the file between our open and our lock:
    // only a lock on the file that the path still names counts.
    for (int attempt = 0; attempt < 8; ++attempt) {
        int fd = ::open(target_.c_str(), flags);
        if (fd < 0) break;
        struct stat held {
        }, named{};
        if (fstat(fd, &held) != 0 || !S_ISREG(held.st_mode) || !lock_for_mode(fd, mode)) {
            ::close(fd);
            break;
        }
        if (stat(target_.c_str(), &named) == 0 && named.st_dev == held.st_dev &&
            named.st_ino == held.st_ino) {
            fd_ = fd;
            mode_ = mode;
            // What killed saves of this library left behind goes when it is opened for writing.
            if (mode != 1) kernel::RemoveStaleTemporaries(target_);
            return true;
        }
        ::close(fd);
    }
    unlock_beside();
    return false;
}

void PrlFile::close() {
    work_.Discard();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    unlock_beside();
}

int64_t PrlFile::size() const {
    struct stat st {};
    if (current_fd() < 0 || fstat(current_fd(), &st) != 0) return -1;
    return st.st_size;
}

bool PrlFile::read_at(int64_t offset, void* buffer, int64_t len) const {
    if (current_fd() < 0 || offset < 0 || len < 0) return false;
    return transfer(current_fd(), static_cast<char*>(buffer), len, offset, false);
}

bool PrlFile::begin_change() {
    if (work_.Fd() >= 0) return true;
    if (fd_ < 0 || mode_ == 1) return false;
    struct stat st {};
    if (fstat(fd_, &st) != 0 || !work_.Begin(target_, st.st_mode & 07777)) return false;
    if (!copy_contents(fd_, work_.Fd())) {
        work_.Discard();
        return false;
    }
    return true;
}

bool PrlFile::write_at(int64_t offset, const void* buffer, int64_t len) {
    if (offset < 0 || len < 0 || !begin_change()) return false;
    return transfer(work_.Fd(), const_cast<char*>(static_cast<const char*>(buffer)), len, offset,
                    true);
}

bool PrlFile::truncate(int64_t len) {
    if (len < 0 || !begin_change()) return false;
    return ftruncate(work_.Fd(), len) == 0;
}

bool PrlFile::publish() {
    if (work_.Fd() < 0) return true;
    // A file put in its place by a program that ignores the locks holds that program's work:
    // it is not replaced by a copy of the file it replaced.
    struct stat held {
    }, named{};
    if (fstat(fd_, &held) == 0 && stat(target_.c_str(), &named) == 0 &&
        (named.st_dev != held.st_dev || named.st_ino != held.st_ino)) {
        errno = ESTALE;
        return false;
    }
    // The new file carries the mode's locks before anyone can open it by name.
    if (!lock_for_mode(work_.Fd(), mode_) || !work_.Commit()) return false;
    ::close(fd_);
    fd_ = work_.Release();
    return true;
}

} // namespace gamestore
