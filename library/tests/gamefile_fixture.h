// Files and bytes for the game-file tests.
#pragma once

#include "common/tests/file_size_limit.h"
#include "common/tests/test_folder.h"

#include <fcntl.h>
#include <fstream>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace gamefiletest {

// Binary mode keeps CR LF as it is in the file. A file that cannot be opened reads as an empty
// string.
inline std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces an existing file; the temporary stream is closed when the statement ends.
inline void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string Fixture(const std::string& name) {
    return "fixtures/" + name;
}

} // namespace gamefiletest
