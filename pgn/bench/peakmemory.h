// The process's resident memory as Linux tells it, for the benchmarks' memory figures.
#pragma once

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace pgn::bench {

// A field of /proc/self/status in KB: "VmHWM:" the peak resident memory since it was last
// reset, "VmRSS:" the resident memory now.
inline long StatusKB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const size_t n = std::strlen(field);
    while (std::getline(status, line))
        if (line.compare(0, n, field) == 0) return std::atol(line.c_str() + n);
    return 0;
}

// Starts a new peak of the resident memory at what is resident now.
inline void ResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

} // namespace pgn::bench
