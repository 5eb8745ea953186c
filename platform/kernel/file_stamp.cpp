/*
 * Stamps a plain file with its identity, size and modification time, then takes a second stamp
 * before a save to see whether the file has changed. ReadFile pairs the first stamp with the
 * resolved path it came from.
 */
#include "file_stamp.h"

#include "file_replace.h"

#include <sys/stat.h>

namespace kernel {
namespace {

FileStamp stamp_from(const struct stat& st) {
    FileStamp s;
    s.Exists = true;
    s.Device = uint64_t(st.st_dev);
    s.Inode = uint64_t(st.st_ino);
    s.Size = int64_t(st.st_size);
    s.TimeNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return s;
}

} // namespace

FileStamp StampOf(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
    return stamp_from(st);
}

// A path that ResolvedPath refuses comes back empty, so its stamp has Exists false and ChangedBy
// answers false.
void ReadFile::Take(const std::string& path) {
    path_ = path.empty() ? path : ResolvedPath(path);
    stamp_ = StampOf(path_);
}

bool ReadFile::ChangedBy(const std::string& path) const {
    if (path_.empty() || !stamp_.Exists || path.empty()) return false;
    std::string target = ResolvedPath(path);
    if (target != path_) {
        // Another name of the same file is the same file.
        FileStamp there = StampOf(target);
        if (!there.Exists || there.Device != stamp_.Device || there.Inode != stamp_.Inode)
            return false;
    }
    // A file removed since holds no one's work: saving makes it again.
    FileStamp now = StampOf(path_);
    // A save that renames a new file into place changes the inode, so call Take again after
    // saving, or this reports the program's own save.
    return now.Exists && now != stamp_;
}

std::string ChangedOnDiskReason(const std::string& path) {
    return "The file " + path +
           " was changed by another program after it was read here; it was not replaced.";
}

} // namespace kernel
