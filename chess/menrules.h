// The movement and attack rules of the men on a plain array of man codes, for the searches
// that try many positions (king status, castling, move decoding). They answer exactly what
// the man objects answer through the squares, without texts or square objects.
#pragma once

#include "chess/bstatic.h"

#include <array>
#include <cstdint>

namespace chess::menrules {

// Man codes by square number 1..64 (element 0 unused), as the board keeps them.
using Men = std::array<int32_t, 65>;

inline constexpr int32_t kEmpty = 32;

// The kind of man a code stands for ('K', 'Q', 'R', 'B', 'N', 'P'), 0 for a code no man
// object serves.
inline char Kind(int32_t code) {
    switch (code) {
    case 'K':
    case 'k':
        return 'K';
    case 'Q':
    case 'q':
        return 'Q';
    case 'R':
    case 'r':
        return 'R';
    case 'B':
    case 'b':
        return 'B';
    case 'N':
    case 'n':
        return 'N';
    case 'P':
    case 'p':
        return 'P';
    default:
        return 0;
    }
}

// BStatic::ManColorFromCode, inline: 1 for the codes of "B".."R", 2 for "b".."r", else 0.
inline int32_t ColorOf(int32_t code) {
    return (code >= 66 && code <= 82) ? 1 : (code >= 98 && code <= 114) ? 2 : 0;
}
inline int32_t FileOf(int32_t square) {
    return (square - 1) % 8 + 1;
}
inline int32_t RankOf(int32_t square) {
    return (square - 1) / 8 + 1;
}
// The square at (file, rank), 0 off the board.
inline int32_t At(int32_t file, int32_t rank) {
    return (file < 1 || file > 8 || rank < 1 || rank > 8) ? 0 : file + 8 * (rank - 1);
}
// The king letter of a colour: "K" for White, "k" for anything else.
inline int32_t KingCode(int32_t color) {
    return color == 1 ? 'K' : 'k';
}

// A number for each man code: 1..6 for White's "KQRBNP", 7..12 for Black's, 13 for the empty
// square, 0 for any other code.
inline constexpr std::array<uint8_t, 128> kSlots = [] {
    std::array<uint8_t, 128> t{};
    const char men[] = "KQRBNPkqrbnp";
    for (uint8_t i = 0; i < 12; ++i)
        t[static_cast<size_t>(men[i])] = static_cast<uint8_t>(i + 1);
    t[kEmpty] = 13;
    return t;
}();
inline int32_t Slot(int32_t code) {
    return static_cast<uint32_t>(code) < 128 ? kSlots[static_cast<size_t>(code)] : 0;
}

// The squares holding code, bit n - 1 for square n.
uint64_t Holding(const Men& men, int32_t code);
// The squares of each code in men by its slot (slot 0: every other code).
void SortMen(const Men& men, std::array<uint64_t, 14>& bySlot);

// A square list: at most 28 squares (a queen in the middle of an empty board reaches 27).
struct Squares {
    int32_t n = 0;
    int32_t sq[28];
    void add(int32_t s) { sq[n++] = s; }
    bool has(int32_t s) const {
        for (int32_t i = 0; i < n; ++i)
            if (sq[i] == s) return true;
        return false;
    }
};

// The squares the man on `square` may go to by its movement rule, in the order of the man
// object's square list (empty for an empty square or a code no man serves).
void Eligible(const Men& men, int32_t square, Squares& out);

// Whether target is one of the squares Eligible gives for the man on square, without
// listing them.
bool Reaches(const Men& men, int32_t square, int32_t target);

// Whether the man on `from` attacks `target`, which holds a king of the other side (the man
// object's path to that king is not empty). A king or a pawn attacks when it touches any
// king of the other side.
bool Attacks(const Men& men, int32_t from, int32_t target);

// Whether a man of colour `enemy` (1 or 2) attacks `target`, which holds a king of the other
// side: onlyKing when it is that side's only king.
bool Attacked(const Men& men, int32_t target, int32_t enemy, bool onlyKing);

// What one side may attack with, bit n - 1 for square n, and the squares held by anyone.
struct Attackers {
    int32_t color = 0; // the side, 1 or 2
    uint64_t occupied = 0;
    uint64_t knights = 0, pawns = 0, kings = 0;
    uint64_t straight = 0; // queens and rooks
    uint64_t diagonal = 0; // queens and bishops
    // The men as they stand once a man of the other side moves from from onto to, taking
    // what stood there.
    void Move(int32_t from, int32_t to) {
        const uint64_t f = uint64_t{1} << (from - 1), t = uint64_t{1} << (to - 1);
        occupied = (occupied & ~f) | t;
        knights &= ~t;
        pawns &= ~t;
        kings &= ~t;
        straight &= ~t;
        diagonal &= ~t;
    }
};

// The squares a king on square steps to, bit n - 1 for square n.
uint64_t KingSteps(int32_t square);

// Attacked(men, target, a.color, true) for the men a stands for, target holding the only king
// of the other side.
bool AttackedBy(const Attackers& a, int32_t target);

// Whether a queen, or a rook along a file or rank, or a bishop along a diagonal, of colour
// `enemy` stands at the end of one of the eight rays from `target` (the king's radial check).
bool RadialCheck(const Men& men, int32_t target, int32_t enemy);

// Whether the king on `square` of the side of `color` is in check: a radial check or any
// enemy man's path to it. onlyKing as for Attacked.
bool InCheck(const Men& men, int32_t square, int32_t color, bool onlyKing);

// The squares holding a man of the colour (1 or 2), bit n - 1 for square n.
uint64_t MenOf(const Men& men, int32_t color);

// Whether Eligible gives the man on square a target not held by a man of its own colour.
bool HasFreeTarget(const Men& men, int32_t square);
// The same with own, the squares of the men of the man's colour (MenOf).
bool HasFreeTarget(const Men& men, int32_t square, uint64_t own);

// The squares holding a man of code that may reach target, in no set order: every square
// from which Reaches holds for that man, and perhaps a few more. True when there are no
// more: Reaches holds from each square given.
bool Origins(const Men& men, int32_t code, int32_t target, Squares& out);
// The same with held, the squares holding code in men.
bool Origins(const Men& men, uint64_t held, int32_t code, int32_t target, Squares& out);

// The squares of the other men of the code on from that may reach to by their movement
// rule, and (testKing) move there without leaving their own king in check.
void OtherMovers(const Men& men, int32_t from, int32_t to, bool testKing, Squares& out);

// Whether moving the man on from to to (not the king, taking nothing but what stands on to)
// lets an enemy queen, rook or bishop reach the king on king, which is out of check.
bool ExposesKing(const Men& men, int32_t king, int32_t from, int32_t to);

// Whether the man moved from from to to (before and after the move, which took nothing but
// what stood on to) attacks the other side's only king on king, which was out of check.
bool GivesCheck(const Men& before, const Men& after, int32_t king, int32_t from, int32_t to);
// The same from the men after the move alone (to is not the king's square): past the two
// squares the lines through the king hold the same men before and after it.
bool GivesCheck(const Men& after, int32_t king, int32_t from, int32_t to);

// Whether the side of `color` (1 or 2) left its king in check (the king status of that side
// as the last mover is check or mate); false without a king.
bool OwnKingInCheck(const Men& men, int32_t color);
// The same with the side's only king (single) known to stand on kingSquare in men; otherwise
// the kings are looked for.
bool OwnKingInCheck(const Men& men, int32_t color, int32_t kingSquare, bool single);

// The squares strictly between two squares on one line, from `from` towards `to`.
void Between(int32_t from, int32_t to, Squares& out);

} // namespace chess::menrules
