// Saving a file so that a crash, a kill or a power cut leaves the old or the new contents
// and no stray copy: the new contents go to an unnamed file in the target's folder (a
// hidden ".NAME.orvanta~XXXXXXXXXX" where the file system has none), which is synced, named
// and renamed over the target, and then the folder is synced. Every temporary is held
// (a lock on a byte far beyond its data) while its process lives, so a sweep removes only
// what a killed process left.
#pragma once

#include <string>
#include <sys/stat.h>
#include <sys/types.h>

namespace kernel {

// The folder part of a path ("." for a bare name, "/" for a file in the root).
std::string FolderOf(const std::string& path);
// The absolute path with its links followed, as a plain open would follow them: a link in a
// sticky folder that everyone may write is followed only when it belongs to the folder's
// owner or to this user. Empty, with errno EACCES, for a link that may not be followed.
// What names nothing yet is kept as it is given.
std::string ResolvedPath(const std::string& path);
// Why a save to path is refused when ResolvedPath refuses it; empty when it does not.
std::string RefusedLinkReason(const std::string& path);
// Why a save to path failed with errno code, as a sentence: the refused link, another
// program's newer version (ESTALE), or the system's text for code; empty when none is known.
std::string WhyNotSaved(const std::string& path, int code);
// Makes the list of names of a folder durable (after a rename into it).
bool SyncFolder(const std::string& folder);
// Makes a written file's contents durable.
bool SyncFile(const std::string& path);

// A fresh name for a temporary beside target (a resolved path), one that only this suite
// makes and RemoveStaleTemporaries knows.
std::string TemporaryName(const std::string& target);
// Holds the temporary open on fd against sweeps for as long as the descriptor is open.
// False when a sweep is testing it at this moment (it may be gone next).
bool HoldTemporary(int fd);
// Removes the temporaries of path that killed processes left (and what such a temporary
// left beside itself), only those no live process holds.
void RemoveStaleTemporaries(const std::string& path);

// A new version of one file.
class FileReplacement {
public:
    FileReplacement() = default;
    ~FileReplacement(); // discards what was not committed
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Starts a new, empty version of target (an already resolved path) with the permission
    // bits, and the owner and group of the old version where this process may set them.
    // False when no file can be made in its folder.
    bool Begin(const std::string& target, mode_t mode);
    int Fd() const { return fd_; }
    // Syncs the contents, puts them in the target's place and syncs the folder. The
    // descriptor stays open: it now reads the target. False (and the target untouched)
    // when any step fails; the new version is still there for another attempt.
    bool Commit();
    // The same for a file that must not exist yet: false, with errno EEXIST, when one does.
    // The new file is held against sweeps while the descriptor is open.
    bool CommitAsNew();
    // Hands the descriptor over to the caller; nothing is removed later.
    int Release();
    // Closes and drops the new version.
    void Discard();

private:
    bool name_it();

    std::string target_;
    std::string named_; // the hidden name while it has one
    int fd_ = -1;
};

// Writes bytes as the whole new contents of path through a FileReplacement: a link is
// followed, an existing file keeps its permission bits, a new one gets 0666 less the umask.
// False, with the file untouched and errno telling why, when it cannot be saved; also for an
// existing file that is no plain file or that this process may not write, and for a link
// that may not be followed.
bool ReplaceFileContents(const std::string& path, const std::string& bytes);

// Gives the new version of a file, open on fd, the owner and group of the old one (old)
// where this process may set them. A change of owner drops the set-id bits: set the mode
// bits after it.
void KeepOwner(int fd, const struct stat& old);

// Whether path names an existing file this process may not write (the save must be refused).
bool IsWriteProtected(const std::string& path);

} // namespace kernel
