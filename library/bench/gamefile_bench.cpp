// Writes a multi-game PGN file of the given size (100 MB unless told), loads and splits it
// with cgamefile.LoadGDB and prints the load rate and the memory the load took, as a
// multiple of the file size (targets: 200 MB/s, under 3x).
//
// Usage: gamefile_bench [MEGABYTES] [FOLDER]
#include "library/bench/benchfiles.h"
#include "library/cgamefile.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    const long megabytes = argc > 1 ? std::atol(argv[1]) : 100;
    const std::string folder = argc > 2 ? argv[2] : "/tmp";
    const std::string path = folder + "/gamefile_bench_" + std::to_string(getpid()) + ".pgn";
    long games = 0;
    {
        std::ofstream out(path, std::ios::binary);
        for (long size = 0; size < megabytes * 1000000; ++games) {
            std::string g = bench::Game(games);
            out << g;
            size += long(g.size());
        }
    }
    long before = bench::StatusBytes("VmRSS:");
    library::cgamefile file;
    auto start = std::chrono::steady_clock::now();
    int32_t result = file.LoadGDB(path);
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    long peak = bench::StatusBytes("VmHWM:") - before;
    double bytes = double(file.Get_GamefileBuffer().size());
    std::remove(path.c_str());
    if (result != 0 || file.Get_Games() != games) {
        std::printf("load failed: result %d, %d games of %ld\n", result, file.Get_Games(), games);
        return 1;
    }
    std::printf("file: %.1f MB, %ld games\n", bytes / 1e6, games);
    std::printf("load and split: %.3f s, %.0f MB/s\n", seconds, bytes / 1e6 / seconds);
    std::printf("memory: %.0f MB, %.2fx the file\n", double(peak) / 1e6, double(peak) / bytes);
    return 0;
}
