// What a file was when a program read it (identity, size, last change), so that a save can
// notice that another program wrote the file in between and ask before replacing its work.
#pragma once

#include <cstdint>
#include <string>

namespace kernel {

struct FileStamp {
    bool Exists = false;
    uint64_t Device = 0;
    uint64_t Inode = 0;
    int64_t Size = 0;
    int64_t TimeNs = 0; // last change of the contents

    bool operator==(const FileStamp&) const = default;
};

// The stamp of the plain file that path names now (links followed); Exists false when
// there is none (a folder, say, holds no one's version of the file).
FileStamp StampOf(const std::string& path);

// A file that a program read and may save again: where it was read from and as what.
class ReadFile {
public:
    // Remembers path as read now; an empty path forgets.
    void Take(const std::string& path);
    void Forget() { Take(std::string()); }
    const std::string& Path() const { return path_; }
    // Whether a save to path would replace a version of this file that another program
    // wrote (or removed) after it was read here. A path that names another file, or a
    // file never read, is never so.
    bool ChangedBy(const std::string& path) const;

private:
    std::string path_; // resolved
    FileStamp stamp_;
};

// The sentence that says why a save was refused over another program's newer version.
std::string ChangedOnDiskReason(const std::string& path);

} // namespace kernel
