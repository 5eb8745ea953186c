#include "file_replace.h"

#include "file_stamp.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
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

// Every temporary this suite makes beside a file is ".NAME." + kTemporaryMark + a random
// tail; a name a user would give a file never carries the mark.
constexpr const char kTemporaryMark[] = "orvanta~";

std::string base_name(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string hidden_prefix(const std::string& target) {
    std::string folder = FolderOf(target);
    return (folder == "/" ? folder : folder + "/") + "." + base_name(target) + "." + kTemporaryMark;
}

std::string random_suffix() {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::random_device device;
    std::string s(10, 'x');
    for (char& c : s)
        c = letters[device() % (sizeof letters - 1)];
    return s;
}

// Whether a link in folder (described by folder_st) may be followed: in a sticky folder
// that everyone may write, only a link of the folder's owner or of this user.
bool may_follow(const struct stat& folder_st, const struct stat& link_st) {
    bool shared = (folder_st.st_mode & S_ISVTX) && (folder_st.st_mode & S_IWOTH);
    return !shared || link_st.st_uid == ::geteuid() || link_st.st_uid == folder_st.st_uid;
}

void split_into(const std::string& path, std::vector<std::string>& parts) {
    // Pushed in reverse, so that the back is the next part to walk.
    std::vector<std::string> ahead;
    size_t at = 0;
    while (at <= path.size()) {
        size_t slash = path.find('/', at);
        if (slash == std::string::npos) slash = path.size();
        if (slash > at) ahead.push_back(path.substr(at, slash - at));
        at = slash + 1;
    }
    parts.insert(parts.end(), ahead.rbegin(), ahead.rend());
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
    if (path.empty()) return path;
    std::string resolved = "/";
    std::vector<std::string> parts;
    if (path[0] != '/') {
        char cwd[PATH_MAX];
        if (!::getcwd(cwd, sizeof cwd)) return path;
        split_into(cwd, parts);
        std::vector<std::string> relative;
        split_into(path, relative);
        parts.insert(parts.begin(), relative.begin(), relative.end());
    } else {
        split_into(path, parts);
    }
    auto join = [](const std::string& folder, const std::string& name) {
        return folder == "/" ? folder + name : folder + "/" + name;
    };
    int links = 0;
    while (!parts.empty()) {
        std::string part = std::move(parts.back());
        parts.pop_back();
        if (part == ".") continue;
        if (part == "..") {
            resolved = FolderOf(resolved);
            continue;
        }
        std::string next = join(resolved, part);
        struct stat link_st {};
        if (::lstat(next.c_str(), &link_st) != 0 || !S_ISLNK(link_st.st_mode)) {
            // What is not there yet is named as it is asked for.
            resolved = std::move(next);
            continue;
        }
        struct stat folder_st {};
        if (::stat(resolved.c_str(), &folder_st) != 0 || !may_follow(folder_st, link_st) ||
            ++links > 40) {
            errno = links > 40 ? ELOOP : EACCES;
            return {};
        }
        std::vector<char> target(size_t(link_st.st_size > 0 ? link_st.st_size : PATH_MAX) + 1);
        ssize_t n = ::readlink(next.c_str(), target.data(), target.size());
        if (n < 0 || size_t(n) >= target.size()) {
            resolved = std::move(next);
            continue;
        }
        std::string to(target.data(), size_t(n));
        if (!to.empty() && to[0] == '/') resolved = "/";
        split_into(to, parts);
    }
    return resolved;
}

std::string RefusedLinkReason(const std::string& path) {
    if (path.empty() || !ResolvedPath(path).empty()) return {};
    if (errno == ELOOP) return path + " leads through too many links.";
    return path + " leads through a link that another user made in a shared folder; it is "
                  "not followed.";
}

std::string WhyNotSaved(const std::string& path, int code) {
    std::string refused = RefusedLinkReason(path);
    if (!refused.empty()) return refused;
    if (code == ESTALE) return ChangedOnDiskReason(path);
    return code ? std::string(std::strerror(code)) + "." : std::string();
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

std::string TemporaryName(const std::string& target) {
    return hidden_prefix(target) + random_suffix();
}

bool HoldTemporary(int fd) {
    // A file system without locks holds nothing, and refuses nothing.
    return lock_holder_byte(fd, F_RDLCK) || (errno != EAGAIN && errno != EACCES);
}

void RemoveStaleTemporaries(const std::string& path) {
    std::string target = ResolvedPath(path);
    if (target.empty()) return;
    std::string folder = FolderOf(target);
    // The file's own temporaries, and what a temporary library left beside itself (its
    // lock file and its working copies, "..NAME.<mark>...").
    std::string own = "." + base_name(target) + "." + kTemporaryMark;
    std::string beside = "." + own;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    std::vector<std::string> found;
    while (dirent* e = ::readdir(dir)) {
        std::string name = e->d_name;
        if ((name.size() > own.size() && name.compare(0, own.size(), own) == 0) ||
            (name.size() > beside.size() && name.compare(0, beside.size(), beside) == 0))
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
            std::string candidate = TemporaryName(target);
            fd_ = ::open(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd_ < 0) {
                if (errno != EEXIST) return false;
                continue;
            }
            // A sweep may have taken the name before the hold: then try another.
            struct stat held {
            }, named{};
            if (lock_holder_byte(fd_, F_WRLCK) && ::fstat(fd_, &held) == 0 &&
                ::lstat(candidate.c_str(), &named) == 0 && named.st_ino == held.st_ino &&
                named.st_dev == held.st_dev) {
                named_ = candidate;
            } else {
                ::close(fd_);
                fd_ = -1;
            }
        }
        if (fd_ < 0) return false;
    }
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) KeepOwner(fd_, old);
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
        std::string candidate = TemporaryName(target_);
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
    // The hold stays while the descriptor is open (the target may be a temporary too), as a
    // shared one that other opens of the target can take as well.
    named_.clear();
    lock_holder_byte(fd_, F_RDLCK);
    // A folder that cannot be synced (some file systems) still has the new file.
    SyncFolder(FolderOf(target_));
    return true;
}

bool FileReplacement::CommitAsNew() {
    if (fd_ < 0 || ::fsync(fd_) != 0) return false;
    if (named_.empty()) {
        // Held before it has a name, so that a sweep never takes it between.
        lock_holder_byte(fd_, F_RDLCK);
        std::string self = "/proc/self/fd/" + std::to_string(fd_);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, target_.c_str(), AT_SYMLINK_FOLLOW) != 0)
            return false;
    } else {
        if (::link(named_.c_str(), target_.c_str()) != 0) return false;
        ::unlink(named_.c_str());
        named_.clear();
        lock_holder_byte(fd_, F_RDLCK);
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

void KeepOwner(int fd, const struct stat& old) {
    struct stat made {};
    if (::fstat(fd, &made) != 0 || (old.st_uid == made.st_uid && old.st_gid == made.st_gid)) return;
    // Root may give the file to its owner; anyone may give it a group they are in.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) (void)::fchown(fd, uid_t(-1), old.st_gid);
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
    if (target.empty()) return false;
    struct stat st {};
    mode_t mode;
    if (::stat(target.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode) || IsWriteProtected(target)) {
            errno = S_ISREG(st.st_mode) ? EACCES : EISDIR;
            return false;
        }
        mode = st.st_mode & 07777;
    } else {
        mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    FileReplacement file;
    if (file.Begin(target, mode) && write_all(file.Fd(), bytes) && file.Commit()) return true;
    // The reason of the failed step outlives the clean-up.
    int code = errno;
    file.Discard();
    errno = code;
    return false;
}

} // namespace kernel
