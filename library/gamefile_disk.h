// What the game files read of the disk: a file whole, its last-modified time and whether
// it may be written; and a file replaced whole.
#pragma once

#include <cstdint>
#include <string>

namespace library {

struct FileFacts {
    double Date = 0;    // last-modified time as a date value; 0 when the file is missing
    int64_t TimeNs = 0; // the same in nanoseconds, to notice a later change
    bool ReadOnly = false;
};

// Read-only when no one may write it, or this process may not.
FileFacts StatFile(const std::string& path);

// Reads the file whole in one read; false with a message when it cannot be read.
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error);

// Replaces the file by the bytes through a temporary file in the same folder; false with a
// message (the old file as it was) when that fails.
bool WriteWholeFile(const std::string& path, const std::string& bytes, std::string& error);

} // namespace library
