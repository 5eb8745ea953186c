#include "stores/gamestore/prl_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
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

std::string folder_of(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

} // namespace

bool lock_for_mode(int fd, int mode) {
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

bool PrlFile::open(const std::string& path, int mode) {
    close();
    if (mode < 0 || mode > 2) return false;
    int flags = (mode == 1 ? O_RDONLY : O_RDWR) | O_CLOEXEC;
    // A publish by another process may replace the file between our open and our lock:
    // only a lock on the file that the path still names counts.
    for (int attempt = 0; attempt < 8; ++attempt) {
        int fd = ::open(path.c_str(), flags);
        if (fd < 0) return false;
        struct stat held {
        }, named{};
        if (fstat(fd, &held) != 0 || !S_ISREG(held.st_mode) || !lock_for_mode(fd, mode)) {
            ::close(fd);
            return false;
        }
        if (stat(path.c_str(), &named) == 0 && named.st_dev == held.st_dev &&
            named.st_ino == held.st_ino) {
            char real[PATH_MAX];
            target_ = realpath(path.c_str(), real) ? std::string(real) : path;
            fd_ = fd;
            mode_ = mode;
            return true;
        }
        ::close(fd);
    }
    return false;
}

void PrlFile::close() {
    if (work_fd_ >= 0) {
        ::close(work_fd_);
        unlink(work_path_.c_str());
        work_fd_ = -1;
        work_path_.clear();
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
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
    if (work_fd_ >= 0) return true;
    if (fd_ < 0 || mode_ == 1) return false;
    size_t slash = target_.rfind('/');
    std::string base = slash == std::string::npos ? target_ : target_.substr(slash + 1);
    std::string name = folder_of(target_) + "/." + base + ".XXXXXX";
    std::vector<char> templ(name.begin(), name.end());
    templ.push_back('\0');
    int fd = mkostemp(templ.data(), O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (fstat(fd_, &st) == 0) fchmod(fd, st.st_mode & 07777);
    if (!copy_contents(fd_, fd)) {
        ::close(fd);
        unlink(templ.data());
        return false;
    }
    work_fd_ = fd;
    work_path_ = templ.data();
    return true;
}

bool PrlFile::write_at(int64_t offset, const void* buffer, int64_t len) {
    if (offset < 0 || len < 0 || !begin_change()) return false;
    return transfer(work_fd_, const_cast<char*>(static_cast<const char*>(buffer)), len, offset,
                    true);
}

bool PrlFile::truncate(int64_t len) {
    if (len < 0 || !begin_change()) return false;
    return ftruncate(work_fd_, len) == 0;
}

bool PrlFile::publish() {
    if (work_fd_ < 0) return true;
    if (fsync(work_fd_) != 0 || !lock_for_mode(work_fd_, mode_)) return false;
    if (rename(work_path_.c_str(), target_.c_str()) != 0) return false;
    int dir = ::open(folder_of(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        ::close(dir);
    }
    ::close(fd_);
    fd_ = work_fd_;
    work_fd_ = -1;
    work_path_.clear();
    return true;
}

} // namespace gamestore
