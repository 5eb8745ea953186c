// The open file of a library: sharing modes as advisory locks, and changes made on a
// working copy that replaces the file only when it is complete. The locks are held on a
// lock file beside the library (".NAME.lock"), which a save does not replace, as well as
// on the library file itself.
#pragma once

#include "kernel/file_replace.h"

#include <cstdint>
#include <string>
#include <sys/types.h>

namespace gamestore {

class PrlFile {
public:
    PrlFile() = default;
    PrlFile(const PrlFile&) = delete;
    PrlFile& operator=(const PrlFile&) = delete;
    ~PrlFile() { close(); }

    // Opens an existing file in mode 0, 1 or 2 with that mode's sharing. False when the file
    // cannot be opened or another open excludes this one.
    bool open(const std::string& path, int mode);
    // Drops a working copy that was not published, then closes.
    void close();
    bool is_open() const { return fd_ >= 0; }
    int mode() const { return mode_; }

    // Size of the current contents (the working copy while there is one).
    int64_t size() const;
    // Reads exactly len bytes; false on a short read or an error.
    bool read_at(int64_t offset, void* buffer, int64_t len) const;
    // Writes go to the working copy, made on the first write after a publish.
    bool write_at(int64_t offset, const void* buffer, int64_t len);
    bool truncate(int64_t len);
    // Makes the working copy durable and renames it over the file; on failure the file keeps
    // its last published contents and the working copy stays for a later attempt. Fails with
    // errno ESTALE when another program has put a file of its own at the path since.
    bool publish();
    bool has_pending() const { return work_.Fd() >= 0; }

private:
    bool begin_change();
    int current_fd() const { return work_.Fd() >= 0 ? work_.Fd() : fd_; }
    // Takes the mode's locks on the lock file; false when another open excludes this one.
    bool lock_beside(int mode, uid_t owner);
    // Drops the locks, and the lock file when no other open holds it.
    void unlock_beside();

    std::string target_; // resolved path that the working copy replaces
    std::string lock_path_;
    kernel::FileReplacement work_;
    int fd_ = -1;
    int lock_fd_ = -1;
    int mode_ = 0;
};

// Locks that emulate a sharing mode on an open descriptor (0 deny write, 1 share all,
// 2 exclusive). False when another open excludes it.
bool lock_for_mode(int fd, int mode);

} // namespace gamestore
