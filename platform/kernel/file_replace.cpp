#include "file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <random>
#include <vector>

namespace kernel {

namespace {

// A byte far beyond any file's data, write-locked by the process that owns a hidden
// temporary, so that a later save can tell a live one from one a killed process left.
constexpr off_t kHolderByte = (off_t(1) << 62) + 16;

bool lock_holder_byte(int fd, short type) {
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = kHolderByte;
    fl.l_len = 1;
    return fcntl(fd, F_OFD_SETLK, &fl) == 0;
}

std::string base_name(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string hidden_prefix(const std::string& target) {
    std::string folder = FolderOf(target);
    return (folder == "/" ? folder : folder + "/") + "." + base_name(target) + ".";
}

// ".NAME." followed by six letters and digits as mkstemp makes them, or by "tmp" and
// digits. A word of one kind of letters (".NAME.backup") is someone's file, not ours.
bool is_temporary_suffix(const std::string& s) {
    if (s.size() > 3 && s.compare(0, 3, "tmp") == 0)
        return std::all_of(s.begin() + 3, s.end(),
                           [](unsigned char c) { return std::isdigit(c) != 0; });
    if (s.size() != 6) return false;
    bool lower = false, upper = false, digit = false;
    for (unsigned char c : s) {
        if (!std::isalnum(c)) return false;
        lower = lower || std::islower(c);
        upper = upper || std::isupper(c);
        digit = digit || std::isdigit(c);
    }
    return int(lower) + int(upper) + int(digit) >= 2;
}

// Six letters and digits that is_temporary_suffix always knows again.
std::string random_suffix() {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::random_device device;
    std::string s(6, 'x');
    for (char& c : s)
        c = letters[device() % (sizeof letters - 1)];
    s[0] = letters[device() % 26];      // upper case
    s[1] = letters[52 + device() % 10]; // a digit
    return s;
}

bool write_all(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

} // namespace

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string ResolvedPath(const std::string& path) {
    char real[PATH_MAX];
    return ::realpath(path.c_str(), real) ? std::string(real) : path;
}

bool SyncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool SyncFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

void RemoveStaleTemporaries(const std::string& path) {
    std::string target = ResolvedPath(path);
    std::string folder = FolderOf(target);
    std::string lead = "." + base_name(target) + ".";
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    std::vector<std::string> found;
    while (dirent* e = ::readdir(dir)) {
        std::string name = e->d_name;
        if (name.size() > lead.size() && name.compare(0, lead.size(), lead) == 0 &&
            is_temporary_suffix(name.substr(lead.size())))
            found.push_back((folder == "/" ? folder : folder + "/") + name);
    }
    ::closedir(dir);
    for (const std::string& stale : found) {
        int fd = ::open(stale.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat held {
        }, named{};
        // Held by a live process when its holder byte cannot be locked.
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && lock_holder_byte(fd, F_WRLCK) &&
            ::lstat(stale.c_str(), &named) == 0 && named.st_dev == held.st_dev &&
            named.st_ino == held.st_ino)
            ::unlink(stale.c_str());
        ::close(fd);
    }
}

FileReplacement::~FileReplacement() {
    Discard();
}

bool FileReplacement::Begin(const std::string& target, mode_t mode) {
    Discard();
    target_ = target;
    RemoveStaleTemporaries(target);
    std::string folder = FolderOf(target);
    // An unnamed file needs /proc to be linked in at the end.
    if (::access("/proc/self/fd", X_OK) == 0)
        fd_ = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode & 07777);
    if (fd_ < 0) {
        // No unnamed files here: a hidden one, held from the start.
        for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
            std::string candidate = hidden_prefix(target) + random_suffix();
            fd_ = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd_ >= 0)
                named_ = candidate;
            else if (errno != EEXIST)
                return false;
        }
        if (fd_ < 0) return false;
        lock_holder_byte(fd_, F_WRLCK);
    }
    // The umask does not apply: the new version keeps the bits asked for.
    (void)::fchmod(fd_, mode & 07777);
    return true;
}

// Gives an unnamed file its hidden name, held by this process.
bool FileReplacement::name_it() {
    if (!named_.empty()) return true;
    lock_holder_byte(fd_, F_WRLCK);
    std::string self = "/proc/self/fd/" + std::to_string(fd_);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = hidden_prefix(target_) + random_suffix();
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            named_ = candidate;
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

bool FileReplacement::Commit() {
    if (fd_ < 0 || ::fsync(fd_) != 0 || !name_it()) return false;
    if (::rename(named_.c_str(), target_.c_str()) != 0) return false;
    named_.clear();
    lock_holder_byte(fd_, F_UNLCK);
    // A folder that cannot be synced (some file systems) still has the new file.
    SyncFolder(FolderOf(target_));
    return true;
}

bool FileReplacement::CommitAsNew() {
    if (fd_ < 0 || ::fsync(fd_) != 0) return false;
    if (named_.empty()) {
        std::string self = "/proc/self/fd/" + std::to_string(fd_);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target_.c_str(), AT_SYMLINK_FOLLOW) != 0)
            return false;
    } else {
        if (::link(named_.c_str(), target_.c_str()) != 0) return false;
        ::unlink(named_.c_str());
        named_.clear();
        lock_holder_byte(fd_, F_UNLCK);
    }
    SyncFolder(FolderOf(target_));
    return true;
}

int FileReplacement::Release() {
    int fd = fd_;
    fd_ = -1;
    named_.clear();
    return fd;
}

void FileReplacement::Discard() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!named_.empty()) ::unlink(named_.c_str());
    named_.clear();
}

bool IsWriteProtected(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    // No write bit at all protects the file from every user, as a read-only attribute does.
    return (st.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

bool ReplaceFileContents(const std::string& path, const std::string& bytes) {
    if (path.empty()) return false;
    std::string target = ResolvedPath(path);
    struct stat st {};
    mode_t mode;
    if (::stat(target.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode) || IsWriteProtected(target)) return false;
        mode = st.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    FileReplacement file;
    return file.Begin(target, mode) && write_all(file.Fd(), bytes) && file.Commit();
}

} // namespace kernel
