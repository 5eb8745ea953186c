#include "test_data.h"

#include <random>

std::string pgn_text(size_t bytes, uint32_t seed) {
    static const char* const kPieces[] = {"", "N", "B", "R", "Q", "K"};
    static const char* const kNames[] = {"Carlsen, Magnus", "Anand, Viswanathan", "Kasparov, Garry",
                                         "Polgar, Judit", "Tal, Mikhail", "Fischer, Robert James"};
    static const char* const kResults[] = {"1-0", "0-1", "1/2-1/2"};
    std::mt19937 rng(seed);
    std::string out;
    int game = 0;
    while (out.size() < bytes) {
        ++game;
        const char* result = kResults[rng() % 3];
        out += "[Event \"Club championship\"]\n[Site \"Springfield\"]\n[Date \"19";
        out += std::to_string(50 + rng() % 50) + "." + std::to_string(1 + rng() % 12) + ".";
        out += std::to_string(1 + rng() % 28) + "\"]\n[Round \"" + std::to_string(game) + "\"]\n";
        out += std::string("[White \"") + kNames[rng() % 6] + "\"]\n[Black \"" + kNames[rng() % 6] + "\"]\n";
        out += std::string("[Result \"") + result + "\"]\n\n";
        int moves = 20 + int(rng() % 40);
        size_t line = 0;
        for (int m = 1; m <= moves; ++m) {
            std::string text = std::to_string(m) + ".";
            for (int side = 0; side < 2; ++side) {
                const char* piece = kPieces[rng() % 6 == 0 ? 0 : rng() % 6];
                text += piece;
                if (rng() % 5 == 0) text += "x";
                text += char('a' + rng() % 8);
                text += char('1' + rng() % 8);
                if (rng() % 12 == 0) text += "+";
                text += ' ';
            }
            if (line + text.size() > 79) {
                out += '\n';
                line = 0;
            }
            out += text;
            line += text.size();
        }
        out += std::string(result) + "\n\n";
    }
    out.resize(bytes);
    return out;
}

std::string random_bytes(size_t bytes, int alphabet, uint32_t seed) {
    std::mt19937 rng(seed);
    std::string out(bytes, '\0');
    for (auto& c : out) c = char(rng() % uint32_t(alphabet));
    return out;
}
