// What the benchmarks share: the process's memory sizes and the games of generated files.
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

namespace bench {

// A size line of /proc/self/status ("VmHWM:" the largest resident size so far, "VmRSS:"
// the present one), in bytes.
inline long StatusBytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::atol(line.c_str() + key.size()) * 1024;
    return 0;
}

// Game n of a generated file: nine tags and a full game of moves, about 600 bytes.
inline std::string Game(long n) {
    static const char* const kMoves =
        "1. e4 c5 2. Nf3 d6 3. d4 cxd4 4. Nxd4 Nf6 5. Nc3 a6 6. Be3 e5 7. Nb3 Be6 8. f3\r\n"
        "Be7 9. Qd2 O-O 10. O-O-O Nbd7 11. g4 b5 12. g5 b4 13. Ne2 Ne8 14. f4 a5 15. f5\r\n"
        "a4 16. Nbd4 exd4 17. Nxd4 b3 18. Kb1 bxc2+ 19. Nxc2 Bb3 20. axb3 axb3 21. Na3\r\n"
        "Ne5 22. h4 Ra4 {a long think here} 23. Qc3 Qa5 24. Bd4 Nc4 25. Bxc4 Rxa3 1-0\r\n";
    static const char* const kEco[] = {"B90", "C42", "D37", "E60", "A04"};
    std::string s = "[Event \"Bench Open " + std::to_string(n % 97) + "\"]\r\n";
    s += "[Site \"Somewhere\"]\r\n[Date \"2026.01." + std::to_string(10 + n % 20) + "\"]\r\n";
    s += "[Round \"" + std::to_string(n % 11) + "\"]\r\n[White \"Player, Number " +
         std::to_string((n * 7919) % 100003) + "\"]\r\n[Black \"Opponent, Another " +
         std::to_string(n * 7) + "\"]\r\n[Result \"1-0\"]\r\n[ECO \"" + kEco[n % 5] +
         "\"]\r\n[EventDate \"2026.01.10\"]\r\n\r\n";
    return s + kMoves + "\r\n";
}

} // namespace bench
