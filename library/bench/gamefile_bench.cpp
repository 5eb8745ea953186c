// Writes a multi-game PGN file of the given size (100 MB unless told), loads and splits it
// with cgamefile.LoadGDB and prints the load rate and the memory the load took, as a
// multiple of the file size (targets: 200 MB/s, under 3x).
//
// Usage: gamefile_bench [MEGABYTES] [FOLDER]
#include "library/cgamefile.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// A size line of /proc/self/status ("VmHWM:" the largest resident size so far, "VmRSS:"
// the present one), in bytes.
long status_bytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::atol(line.c_str() + key.size()) * 1024;
    return 0;
}

std::string game(long n) {
    static const char* const kMoves =
        "1. e4 c5 2. Nf3 d6 3. d4 cxd4 4. Nxd4 Nf6 5. Nc3 a6 6. Be3 e5 7. Nb3 Be6 8. f3\r\n"
        "Be7 9. Qd2 O-O 10. O-O-O Nbd7 11. g4 b5 12. g5 b4 13. Ne2 Ne8 14. f4 a5 15. f5\r\n"
        "a4 16. Nbd4 exd4 17. Nxd4 b3 18. Kb1 bxc2+ 19. Nxc2 Bb3 20. axb3 axb3 21. Na3\r\n"
        "Ne5 22. h4 Ra4 {a long think here} 23. Qc3 Qa5 24. Bd4 Nc4 25. Bxc4 Rxa3 1-0\r\n";
    std::string s = "[Event \"Bench Open " + std::to_string(n % 97) + "\"]\r\n";
    s += "[Site \"Somewhere\"]\r\n[Date \"2026.01." + std::to_string(10 + n % 20) + "\"]\r\n";
    s += "[Round \"" + std::to_string(n % 11) + "\"]\r\n[White \"Player, Number " +
         std::to_string(n) + "\"]\r\n[Black \"Opponent, Another " + std::to_string(n * 7) +
         "\"]\r\n[Result \"1-0\"]\r\n[ECO \"B90\"]\r\n[EventDate \"2026.01.10\"]\r\n\r\n";
    return s + kMoves + "\r\n";
}

} // namespace

int main(int argc, char** argv) {
    const long megabytes = argc > 1 ? std::atol(argv[1]) : 100;
    const std::string folder = argc > 2 ? argv[2] : "/tmp";
    const std::string path = folder + "/gamefile_bench_" + std::to_string(getpid()) + ".pgn";
    long games = 0;
    {
        std::ofstream out(path, std::ios::binary);
        for (long size = 0; size < megabytes * 1000000; ++games) {
            std::string g = game(games);
            out << g;
            size += long(g.size());
        }
    }
    long before = status_bytes("VmRSS:");
    library::cgamefile file;
    auto start = std::chrono::steady_clock::now();
    int32_t result = file.LoadGDB(path);
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    long peak = status_bytes("VmHWM:") - before;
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
