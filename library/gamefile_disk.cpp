/*
 * Reads, writes and examines whole files on disk. StatFile gives a file's time and whether it may
 * be written, and WriteWholeFile uses it to refuse a read-only target before replacing the
 * contents. The read and write functions return false on failure, with a complete sentence in
 * error.
 */
#include "library/gamefile_disk.h"

#include "kernel/file_replace.h"
#include "kernel/vbruntime.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace library {

FileFacts StatFile(const std::string& path) {
    FileFacts facts;
    struct stat st;
    // An empty path or a failed stat yields the default facts, not an error.
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return facts;
    facts.TimeNs = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    facts.Date = kernel::vb::FromTimeT(st.st_mtim.tv_sec);
    // The mode bits are tested as well because access grants root writing even when no write bit
    // is set.
    facts.ReadOnly =
        (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
    return facts;
}

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error) {
    auto fail = [&](int code) {
        error = "The file " + path + " could not be read: " + std::strerror(code) + ".";
        return false;
    };
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(errno);
    struct stat st;
    // Anything but a regular file is refused as EISDIR, since st_size sizes the buffer below.
    int code = ::fstat(fd, &st) != 0 ? errno : S_ISREG(st.st_mode) ? 0 : EISDIR;
    if (code) {
        ::close(fd);
        return fail(code);
    }
    bytes.clear();
    bytes.reserve(size_t(st.st_size) + 4); // room for the line ends the trim rule appends
    bytes.resize(size_t(st.st_size));
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // errno is saved first because close may overwrite it.
            code = errno;
            ::close(fd);
            return fail(code);
        }
        if (n == 0) break; // the file became shorter while it was read
        done += size_t(n);
    }
    // Cuts the buffer to the bytes really read, dropping the zero filling when the file shrank.
    bytes.resize(done);
    ::close(fd);
    return true;
}

bool WriteWholeFile(const std::string& path, const std::string& bytes, std::string& error) {
    struct stat st;
    // A target that does not exist yet passes this test, so new files can be created.
    if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && StatFile(path).ReadOnly) {
        error = "The file " + path + " is read-only and was not saved.";
        return false;
    }
    std::string refused = kernel::RefusedLinkReason(path);
    if (!refused.empty()) {
        error = "The file " + path + " was not saved: " + refused;
        return false;
    }
    // Cleared so that an older error is not reported as the reason; 0 afterwards leaves the reason
    // out of the message.
    errno = 0;
    if (kernel::ReplaceFileContents(path, bytes)) return true;
    int code = errno;
    error = "The file " + path + " could not be saved" +
            (code ? std::string(": ") + std::strerror(code) : std::string()) +
            ". The file on disk was not changed.";
    return false;
}

} // namespace library
