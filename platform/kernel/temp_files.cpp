/*
 * Picks a folder that ends in a slash and has mkstemps create the file there, so the name is
 * already taken on disk when the caller gets it.
 */
#include "temp_files.h"

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kernel {

std::string TempFolder() {
    const char* env = std::getenv("TMPDIR");
    std::string folder = env && env[0] == '/' ? env : "/tmp";
    if (folder.back() != '/') folder += '/';
    return folder;
}

std::string TempFileName(const std::string& folder, const std::string& prefix) {
    std::string dir = folder.empty() ? TempFolder() : folder;
    if (dir.back() != '/') dir += '/';
    // At most three characters of the prefix, none of which may leave the folder.
    std::string pfx;
    for (char c : prefix.substr(0, 3))
        pfx += (c == '/' || c == '\0') ? '_' : c;
    std::string pattern = dir + pfx + "XXXXXX.tmp";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    // The 4 is the length of ".tmp", which mkstemps skips to find the six X it overwrites in the
    // buffer.
    int fd = mkstemps(buf.data(), 4);
    if (fd < 0) return std::string();
    close(fd);
    return std::string(buf.data());
}

} // namespace kernel
