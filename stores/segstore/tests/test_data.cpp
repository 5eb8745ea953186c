/*
 * Builds reproducible test input from a seed: chess-like game text from the fixed tables below, or
 * raw bytes over a small set of values. Each call seeds its own generator, so calls share no state
 * and a repeated call returns the same content. The games only look real: moves are drawn without
 * regard to any position, so the text suits tests of storing bytes, not of replaying chess.
 */
#include "test_data.h"

#include <cmath>
#include <random>
#include <vector>

namespace {

// Each opening is split at single spaces, so a doubled space would add an empty move.
const char* const kOpenings[] = {
    "e4 e5 Nf3 Nc6 Bb5 a6 Ba4 Nf6 O-O Be7 Re1 b5 Bb3 d6 c3 O-O h3",
    "e4 c5 Nf3 d6 d4 cxd4 Nxd4 Nf6 Nc3 a6 Be3 e5 Nb3 Be6 f3",
    "d4 Nf6 c4 e6 Nc3 Bb4 e3 O-O Bd3 d5 Nf3 c5 O-O",
    "d4 d5 c4 c6 Nf3 Nf6 Nc3 dxc4 a4 Bf5 e3 e6 Bxc4 Bb4",
    "e4 e6 d4 d5 Nc3 Nf6 Bg5 Be7 e5 Nfd7 Bxe7 Qxe7 f4",
    "c4 e5 Nc3 Nf6 Nf3 Nc6 g3 d5 cxd5 Nxd5 Bg2 Nb6 O-O Be7",
    "e4 c6 d4 d5 Nc3 dxe4 Nxe4 Bf5 Ng3 Bg6 h4 h6 Nf3 Nd7",
    "d4 Nf6 c4 g6 Nc3 Bg7 e4 d6 Nf3 O-O Be2 e5 O-O Nc6 d5 Ne7",
};

// Order matters here: skewed() favours the front of the table, so moving an entry changes how
// often it turns up.
const char* const kMoves[] = {
    "Nf3",  "Nc6",  "Be7",  "O-O",  "Re1",  "Qe2",   "Rd1",  "Rfe8", "Rad8", "h3",    "h6",
    "a4",   "a5",   "Bd3",  "Bd6",  "Nd2",  "Nbd7",  "c3",   "c6",   "Qc2",  "Qc7",   "Rac1",
    "Rc8",  "Bf4",  "Bg5",  "Be3",  "Kh1",  "Kh8",   "g3",   "g6",   "Bg2",  "Bg7",   "f4",
    "f5",   "exd5", "exd4", "cxd4", "Nxd4", "Nxe5",  "Bxf6", "Bxe7", "Qxe7", "Rxe8+", "Rxe8",
    "Qd2",  "Qd7",  "b3",   "b6",   "Bb2",  "Bb7",   "Nc4",  "Ne4",  "Nd5",  "Ng5",   "Nf5",
    "Qf3",  "Qg4",  "Qh5",  "Rf1",  "Rf8",  "Kf2",   "Kg7",  "Kf1",  "Kg8",  "e4",    "e5",
    "d4",   "d5",   "c4",   "c5",   "Rb1",  "Rb8",   "Qb3",  "Qb6",  "Qxb7", "a3",    "a6",
    "Bc4",  "Bc5",  "Ne2",  "Ne7",  "Ng3",  "Ng6",   "Re2",  "Re7",  "Rd2",  "Rd7",   "Qa4",
    "Qa5",  "h4",   "h5",   "Kg2",  "Kf7",  "Rxd8+", "Qxd8", "Nxc6", "bxc6", "dxe5",  "dxe5",
    "Bxc6", "Qe1",  "Qe8",  "f3",   "f6",   "g4",    "g5",   "Kh2",  "Kh7",  "Rc1",   "Rc2",
    "Rc7",  "Bh4",  "Bh6",  "Qg3",  "Qf6",  "Nh4",
};

// Skewed pick: small indices are more common.
size_t skewed(std::mt19937& rng, size_t n) {
    // Squaring u pulls picks towards 0. With n 100, u 0.5 gives index 25, so about half of the
    // picks fall in the first quarter. The cap at n - 1 keeps the index inside the table even if u
    // comes out as 1.0.
    double u = std::uniform_real_distribution<double>(0.0, 1.0)(rng);
    return std::min(n - 1, size_t(double(n) * u * u));
}

} // namespace

std::string pgn_text(size_t bytes, uint32_t seed) {
    // The divisors used with rng() below repeat the lengths of these tables by hand. A table that
    // shrinks without its divisor would be read past its end, and entries added without it would
    // never be picked.
    static const char* const kEvents[] = {"Club championship", "Open tournament", "Team match",
                                          "Rapid cup", "Correspondence game"};
    static const char* const kSites[] = {"Springfield", "Riverton", "Lakeside", "Hill Valley",
                                         "Online"};
    static const char* const kNames[] = {
        "Carlsen, Magnus",  "Anand, Viswanathan",    "Kasparov, Garry",  "Polgar, Judit",
        "Tal, Mikhail",     "Fischer, Robert James", "Karpov, Anatoly",  "Kramnik, Vladimir",
        "Topalov, Veselin", "Aronian, Levon",        "Caruana, Fabiano", "Nakamura, Hikaru"};
    static const char* const kResults[] = {"1-0", "0-1", "1/2-1/2"};
    std::mt19937 rng(seed);
    std::string out;
    int game = 0;
    const size_t vocabulary = sizeof kMoves / sizeof *kMoves;
    // Whole games are added until there is enough text, so the final cut only ever shortens.
    while (out.size() < bytes) {
        ++game;
        // Drawn once and used twice, so that the Result tag and the end of the move text agree.
        const char* result = kResults[rng() % 3];
        out += std::string("[Event \"") + kEvents[rng() % 5] + "\"]\n";
        out += std::string("[Site \"") + kSites[rng() % 5] + "\"]\n";
        // The month is 1 to 9 behind a fixed zero and the day 10 to 27, which gives two digits
        // each and a day that exists in every month.
        out += "[Date \"" + std::to_string(1990 + rng() % 30) + ".0" +
               std::to_string(1 + rng() % 9) + ".";
        out += std::to_string(10 + rng() % 18) + "\"]\n";
        out += "[Round \"" + std::to_string(1 + game % 9) + "\"]\n";
        out += std::string("[White \"") + kNames[rng() % 12] + "\"]\n";
        out += std::string("[Black \"") + kNames[rng() % 12] + "\"]\n";
        out += std::string("[Result \"") + result + "\"]\n";
        out += std::string("[ECO \"") + char('A' + rng() % 5) + std::to_string(10 + rng() % 90) +
               "\"]\n";
        out += "[WhiteElo \"" + std::to_string(2200 + rng() % 600) + "\"]\n";
        out += "[BlackElo \"" + std::to_string(2200 + rng() % 600) + "\"]\n\n";
        std::vector<std::string> moves;
        std::string opening = kOpenings[rng() % 8];
        for (size_t at = 0; at < opening.size();) {
            size_t end = opening.find(' ', at);
            if (end == std::string::npos) end = opening.size();
            moves.push_back(opening.substr(at, end - at));
            at = end + 1;
        }
        // Between 40 and 99 half-moves. Every opening is shorter than 40, so each game also gets
        // moves from the table.
        size_t plies = 40 + rng() % 60;
        while (moves.size() < plies)
            moves.push_back(kMoves[skewed(rng, vocabulary)]);
        size_t line = 0;
        for (size_t i = 0; i < moves.size(); ++i) {
            // Only White's moves carry a number: i 0 gives "1.e4", i 1 gives "e5" and i 2 gives
            // "2.Nf3".
            std::string token =
                (i % 2 == 0 ? std::to_string(i / 2 + 1) + "." : std::string()) + moves[i];
            if (line + token.size() + 1 > 79) {
                out += '\n';
                line = 0;
            } else if (line > 0) {
                out += ' ';
                ++line;
            }
            out += token;
            line += token.size();
        }
        out += std::string(" ") + result + "\n\n";
    }
    // Usually cuts the last game off in the middle, so a reader must accept an unfinished end.
    out.resize(bytes);
    return out;
}

// The symbols are the values 0 to alphabet - 1, not printable letters: 4 gives bytes 0 to 3, and
// 256 covers every byte value. The alphabet must be at least 1, as it is a divisor.
std::string random_bytes(size_t bytes, int alphabet, uint32_t seed) {
    std::mt19937 rng(seed);
    std::string out(bytes, '\0');
    for (auto& c : out)
        c = char(rng() % uint32_t(alphabet));
    return out;
}
