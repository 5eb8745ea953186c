// Files of the record exports: reads at an offset, and writes that go to a temporary
// file in the target's folder and replace the target only when everything was written.
#pragma once

#include "kernel/file_replace.h"

#include <cstdint>
#include <string>

namespace segstore {

class ReadFile {
public:
    // shared_lock: others may read but not write while this is open (advisory).
    ReadFile(const char* path, bool shared_lock);
    ~ReadFile();
    ReadFile(const ReadFile&) = delete;
    ReadFile& operator=(const ReadFile&) = delete;
    bool ok() const { return fd_ >= 0; }
    // Exactly count bytes at offset; false on an error or a short read.
    bool read_at(int64_t offset, void* data, int64_t count);

private:
    int fd_ = -1;
};

class SafeWriter {
public:
    // keep_contents: the temporary file starts as a copy of the existing target. Not ok
    // when the target is a write-protected file (or no file at all).
    SafeWriter(const char* path, bool keep_contents);
    ~SafeWriter(); // removes the temporary file unless committed
    SafeWriter(const SafeWriter&) = delete;
    SafeWriter& operator=(const SafeWriter&) = delete;
    bool ok() const { return file_.Fd() >= 0; }
    bool write_at(int64_t offset, const void* data, int64_t count);
    // Syncs the temporary file, renames it over the target and syncs the folder.
    bool commit();

private:
    kernel::FileReplacement file_;
    int lock_fd_ = -1;
};

} // namespace segstore
