#include "chess/menrules.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace chess::menrules {
namespace {

struct Step {
    int32_t df, dr;
};

// N, NE, E, SE, S, SW, W, NW: the compass order of the rays.
constexpr Step kRays[8] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
constexpr int32_t kQueenRays[] = {0, 1, 2, 3, 4, 5, 6, 7};
constexpr int32_t kRookRays[] = {0, 2, 4, 6};
constexpr int32_t kBishopRays[] = {1, 3, 5, 7};
// The knight's jumps: ur, ru, rd, dr, dl, ld, lu, ul.
constexpr Step kJumps[8] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};

// For each square, the squares of each ray outward, ended by 0.
struct RayTable {
    int8_t sq[65][8][8];
    int8_t jumps[65][9];
    int8_t around[65][9]; // the king's steps
    // The squares on the rook's rays (0) and on the bishop's rays (1), bit n - 1 for square n.
    uint64_t lines[65][2];
    // The ray from one square that holds another, -1 when none does.
    int8_t ray[65][65];
    // The knight's jumps and the king's steps, bit n - 1 for square n.
    uint64_t jumpBits[65];
    uint64_t aroundBits[65];
    // The squares of each ray, and those a pawn of White (0) or Black (1) takes on.
    uint64_t rayBits[65][8];
    uint64_t pawnHitBits[2][65];
    // The squares a pawn of White (0) or Black (1) takes on, ended by 0.
    int8_t pawnHits[2][65][3];
    RayTable()
        : sq{}, jumps{}, around{}, lines{}, jumpBits{}, aroundBits{}, rayBits{},
          pawnHitBits{}, pawnHits{} {
        for (auto& row : ray)
            for (int8_t& w : row)
                w = -1;
        for (int32_t s = 1; s <= 64; ++s) {
            for (int32_t w = 0; w < 8; ++w) {
                int32_t n = 0;
                for (int32_t f = FileOf(s) + kRays[w].df, r = RankOf(s) + kRays[w].dr; At(f, r);
                     f += kRays[w].df, r += kRays[w].dr) {
                    sq[s][w][n++] = static_cast<int8_t>(At(f, r));
                    lines[s][w % 2] |= uint64_t{1} << (At(f, r) - 1);
                    rayBits[s][w] |= uint64_t{1} << (At(f, r) - 1);
                    ray[s][At(f, r)] = static_cast<int8_t>(w);
                }
            }
            int32_t n = 0;
            for (const Step& j : kJumps)
                if (const int32_t t = At(FileOf(s) + j.df, RankOf(s) + j.dr)) {
                    jumps[s][n++] = static_cast<int8_t>(t);
                    jumpBits[s] |= uint64_t{1} << (t - 1);
                }
            for (int32_t side = 0; side < 2; ++side) {
                n = 0;
                for (int32_t df : {1, -1})
                    if (const int32_t t = At(FileOf(s) + df, RankOf(s) + (side == 0 ? 1 : -1))) {
                        pawnHits[side][s][n++] = static_cast<int8_t>(t);
                        pawnHitBits[side][s] |= uint64_t{1} << (t - 1);
                    }
            }
            n = 0;
            for (const Step& d : kRays)
                if (const int32_t t = At(FileOf(s) + d.df, RankOf(s) + d.dr)) {
                    around[s][n++] = static_cast<int8_t>(t);
                    aroundBits[s] |= uint64_t{1} << (t - 1);
                }
        }
    }
};
const RayTable kTable;

int32_t sign(int32_t v) {
    return (v > 0) - (v < 0);
}

// The empty squares of each ray and the first occupied one.
template <size_t N>
void rays(const Men& men, int32_t square, const int32_t (&which)[N], Squares& out) {
    for (int32_t w : which)
        for (const int8_t* p = kTable.sq[square][w]; *p; ++p) {
            out.add(*p);
            if (men[*p] != kEmpty) break;
        }
}

// Whether the squares strictly between two squares on one line are empty.
bool clear_between(const Men& men, int32_t from, int32_t to) {
    const int32_t w = kTable.ray[from][to];
    if (w < 0) return false;
    for (const int8_t* p = kTable.sq[from][w]; *p; ++p) {
        if (*p == to) return true;
        if (men[*p] != kEmpty) return false;
    }
    return false;
}

// The squares holding code, bit n - 1 for square n: one pass over the men, without a branch
// per square.
uint64_t holding(const Men& men, int32_t code) {
#if defined(__SSE2__)
    const __m128i want = _mm_set1_epi32(code);
    uint64_t bits = 0;
    for (int32_t s = 0; s < 64; s += 4) {
        __m128i four;
        std::memcpy(&four, &men[s + 1], sizeof four);
        const int mask = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(four, want)));
        bits |= static_cast<uint64_t>(mask) << s;
    }
    return bits;
#else
    uint64_t bits = 0;
    for (int32_t s = 0; s < 64; ++s)
        bits |= static_cast<uint64_t>(men[s + 1] == code) << s;
    return bits;
#endif
}

#if defined(__SSE2__)
// The codes of squares s + 1 .. s + 16 as bytes. Saturation takes a code off the byte range to
// -128 or 127, neither of them a man's code nor the empty square's.
__m128i sixteen_codes(const Men& men, int32_t s) {
    __m128i q[4];
    std::memcpy(q, &men[s + 1], sizeof q);
    return _mm_packs_epi16(_mm_packs_epi32(q[0], q[1]), _mm_packs_epi32(q[2], q[3]));
}
#endif

// The pawn's step direction, start rank and enemy colour by its colour (White for 1).
int32_t pawn_step(int32_t color) {
    return color == 1 ? 1 : -1;
}

} // namespace

void SortMen(const Men& men, std::array<uint64_t, 14>& bySlot) {
    static constexpr char kCodes[] = "KQRBNPkqrbnp ";
    static_assert(kEmpty == ' ');
    uint64_t known = 0;
#if defined(__SSE2__)
    const __m128i b0 = sixteen_codes(men, 0), b1 = sixteen_codes(men, 16);
    const __m128i b2 = sixteen_codes(men, 32), b3 = sixteen_codes(men, 48);
    const auto mask = [](__m128i bytes, __m128i want) {
        return static_cast<uint64_t>(
            static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, want))));
    };
    for (int32_t i = 0; i < 13; ++i) {
        const __m128i want = _mm_set1_epi8(kCodes[i]);
        const uint64_t bits =
            mask(b0, want) | mask(b1, want) << 16 | mask(b2, want) << 32 | mask(b3, want) << 48;
        bySlot[static_cast<size_t>(i + 1)] = bits;
        known |= bits;
    }
#else
    for (int32_t i = 0; i < 13; ++i) {
        const uint64_t bits = holding(men, kCodes[i]);
        bySlot[static_cast<size_t>(i + 1)] = bits;
        known |= bits;
    }
#endif
    bySlot[0] = ~known;
}

uint64_t Holding(const Men& men, int32_t code) {
#if defined(__SSE2__)
    // A code off the byte range would match the saturated codes.
    if (code > -128 && code < 127) {
        const __m128i want = _mm_set1_epi8(static_cast<char>(code));
        uint64_t bits = 0;
        for (int32_t s = 0; s < 64; s += 16)
            bits |= static_cast<uint64_t>(static_cast<uint32_t>(
                        _mm_movemask_epi8(_mm_cmpeq_epi8(sixteen_codes(men, s), want))))
                    << s;
        return bits;
    }
#endif
    return holding(men, code);
}

void Eligible(const Men& men, int32_t square, Squares& out) {
    out.n = 0;
    const int32_t code = men[square];
    const int32_t file = FileOf(square), rank = RankOf(square);
    switch (Kind(code)) {
    case 'K': {
        const int32_t color = ColorOf(code);
        for (int32_t f = file - 1; f <= file + 1; ++f)
            for (int32_t r = rank - 1; r <= rank + 1; ++r) {
                const int32_t s = At(f, r);
                if (s && s != square && ColorOf(men[s]) != color) out.add(s);
            }
        return;
    }
    case 'N':
        for (const int8_t* j = kTable.jumps[square]; *j; ++j)
            out.add(*j);
        return;
    case 'P': {
        const int32_t color = ColorOf(code) == 1 ? 1 : 2;
        const int32_t step = pawn_step(color), enemy = color == 1 ? 2 : 1;
        if (const int32_t ahead = At(file, rank + step)) {
            if (men[ahead] == kEmpty) out.add(ahead);
            for (int32_t df : {-1, 1})
                if (const int32_t s = At(file + df, rank + step); s && ColorOf(men[s]) == enemy)
                    out.add(s);
        }
        if (rank == (color == 1 ? 2 : 7)) {
            const int32_t over = At(file, rank + step), two = At(file, rank + 2 * step);
            if (men[over] == kEmpty && men[two] == kEmpty) out.add(two);
        }
        return;
    }
    case 'Q':
        rays(men, square, kQueenRays, out);
        return;
    case 'R':
        rays(men, square, kRookRays, out);
        return;
    case 'B':
        rays(men, square, kBishopRays, out);
        return;
    default:
        return;
    }
}

bool Reaches(const Men& men, int32_t square, int32_t target) {
    if (target < 1 || target > 64 || target == square) return false;
    const int32_t code = men[square];
    const int32_t file = FileOf(square), rank = RankOf(square);
    const int32_t df = FileOf(target) - file, dr = RankOf(target) - rank;
    const int32_t adf = std::abs(df), adr = std::abs(dr);
    switch (Kind(code)) {
    case 'K':
        return adf <= 1 && adr <= 1 && ColorOf(men[target]) != ColorOf(code);
    case 'N':
        return (adf == 1 && adr == 2) || (adf == 2 && adr == 1);
    case 'P': {
        const int32_t color = ColorOf(code) == 1 ? 1 : 2;
        const int32_t step = pawn_step(color), enemy = color == 1 ? 2 : 1;
        if (dr == step) {
            if (df == 0) return men[target] == kEmpty;
            return adf == 1 && ColorOf(men[target]) == enemy;
        }
        return dr == 2 * step && df == 0 && rank == (color == 1 ? 2 : 7) &&
               men[At(file, rank + step)] == kEmpty && men[target] == kEmpty;
    }
    case 'Q':
        return (df == 0 || dr == 0 || adf == adr) && clear_between(men, square, target);
    case 'R':
        return (df == 0 || dr == 0) && clear_between(men, square, target);
    case 'B':
        return adf == adr && clear_between(men, square, target);
    default:
        return false;
    }
}

uint64_t MenOf(const Men& men, int32_t color) {
    // The codes of a colour's men run from "B" to "R", or from "b" to "r" (ColorOf).
    const int32_t low = color == 1 ? 66 : 98, high = color == 1 ? 82 : 114;
    if (color != 1 && color != 2) return 0;
#if defined(__SSE2__)
    const __m128i below = _mm_set1_epi8(static_cast<char>(low - 1));
    const __m128i above = _mm_set1_epi8(static_cast<char>(high + 1));
    uint64_t bits = 0;
    for (int32_t s = 0; s < 64; s += 16) {
        const __m128i bytes = sixteen_codes(men, s);
        const __m128i in =
            _mm_and_si128(_mm_cmpgt_epi8(bytes, below), _mm_cmplt_epi8(bytes, above));
        bits |= static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(in))) << s;
    }
    return bits;
#else
    uint64_t bits = 0;
    for (int32_t s = 0; s < 64; ++s)
        bits |= static_cast<uint64_t>(men[s + 1] >= low && men[s + 1] <= high) << s;
    return bits;
#endif
}

bool HasFreeTarget(const Men& men, int32_t square) {
    const int32_t code = men[square], color = ColorOf(code);
    const auto free = [&](int32_t s) { return ColorOf(men[s]) != color; };
    // A ray holds a free square exactly when its first square is one: the queen's first
    // squares are the king's steps, the rook's and the bishop's every other one of them.
    const auto first_free = [&](int32_t start) {
        for (int32_t w = start; w < 8; w += 2)
            if (const int32_t first = kTable.sq[square][w][0]; first && free(first)) return true;
        return false;
    };
    switch (code) {
    case 'K':
    case 'k':
    case 'Q':
    case 'q':
        for (const int8_t* p = kTable.around[square]; *p; ++p)
            if (free(*p)) return true;
        return false;
    case 'N':
    case 'n':
        for (const int8_t* p = kTable.jumps[square]; *p; ++p)
            if (free(*p)) return true;
        return false;
    case 'R':
    case 'r':
        return first_free(0);
    case 'B':
    case 'b':
        return first_free(1);
    case 'P':
    case 'p': {
        const int32_t side = code == 'P' ? 0 : 1;
        const int32_t rank = RankOf(square);
        if (rank == (side == 0 ? 8 : 1)) return false;
        if (men[square + (side == 0 ? 8 : -8)] == kEmpty) return true;
        const int32_t enemy = side == 0 ? 2 : 1;
        for (const int8_t* p = kTable.pawnHits[side][square]; *p; ++p)
            if (ColorOf(men[*p]) == enemy) return true;
        return false;
    }
    default:
        return false;
    }
}

bool HasFreeTarget(const Men& men, int32_t square, uint64_t own) {
    // As above, the first squares of the rays are the king's steps.
    const uint64_t around = kTable.aroundBits[square] & ~own;
    switch (men[square]) {
    case 'K':
    case 'k':
    case 'Q':
    case 'q':
        return around != 0;
    case 'N':
    case 'n':
        return (kTable.jumpBits[square] & ~own) != 0;
    case 'R':
    case 'r':
        return (around & kTable.lines[square][0]) != 0;
    case 'B':
    case 'b':
        return (around & kTable.lines[square][1]) != 0;
    default:
        return HasFreeTarget(men, square);
    }
}

bool Origins(const Men& men, uint64_t held, int32_t code, int32_t target, Squares& out) {
    out.n = 0;
    if (target < 1 || target > 64) return true;
    const char kind = Kind(code);
    switch (kind) {
    case 'K':
    case 'N':
        for (held &= kind == 'K' ? kTable.aroundBits[target] : kTable.jumpBits[target]; held;
             held &= held - 1)
            out.add(std::countr_zero(held) + 1);
        // A king does not take a man of its own colour.
        return kind == 'N' || ColorOf(men[target]) != ColorOf(code);
    case 'Q':
    case 'R':
    case 'B': {
        const uint64_t lines = (kind != 'B' ? kTable.lines[target][0] : 0) |
                               (kind != 'R' ? kTable.lines[target][1] : 0);
        for (held &= lines; held; held &= held - 1) {
            const int32_t s = std::countr_zero(held) + 1;
            if (clear_between(men, s, target)) out.add(s);
        }
        return true;
    }
    case 'P': {
        // As the other form finds them: straight onto an empty square (two steps from the
        // start over an empty one), or aslant onto a man of the other side.
        const int32_t color = ColorOf(code) == 1 ? 1 : 2, back = color == 1 ? -8 : 8;
        const int32_t taken = men[target];
        const auto holds = [&](int32_t s) { return s >= 1 && s <= 64 && ((held >> (s - 1)) & 1); };
        if (taken == kEmpty) {
            if (holds(target + back)) out.add(target + back);
            if (RankOf(target) == (color == 1 ? 4 : 5) && men[target + back] == kEmpty &&
                holds(target + 2 * back))
                out.add(target + 2 * back);
        } else if (ColorOf(taken) == (color == 1 ? 2 : 1)) {
            for (uint64_t from = held & kTable.pawnHitBits[color == 1 ? 1 : 0][target]; from;
                 from &= from - 1)
                out.add(std::countr_zero(from) + 1);
        }
        return true;
    }
    default:
        return Origins(men, code, target, out);
    }
}

bool Origins(const Men& men, int32_t code, int32_t target, Squares& out) {
    out.n = 0;
    if (target < 1 || target > 64) return true;
    const int32_t file = FileOf(target), rank = RankOf(target);
    const auto add = [&](int32_t f, int32_t r) {
        if (const int32_t s = At(f, r); s && men[s] == code) out.add(s);
    };
    switch (Kind(code)) {
    case 'K':
    case 'N':
        for (const int8_t* p = Kind(code) == 'K' ? kTable.around[target] : kTable.jumps[target]; *p;
             ++p)
            if (men[*p] == code) out.add(*p);
        // A king does not take a man of its own colour.
        return Kind(code) == 'N' || ColorOf(men[target]) != ColorOf(code);
    case 'P': {
        // Straight onto an empty square (two steps from the start over an empty one), or
        // aslant onto a man of the other side.
        const int32_t color = ColorOf(code) == 1 ? 1 : 2, back = -pawn_step(color);
        const int32_t taken = men[target];
        if (taken == kEmpty) {
            add(file, rank + back);
            const int32_t start = color == 1 ? 2 : 7;
            if (rank + 2 * back == start && men[At(file, rank + back)] == kEmpty)
                add(file, rank + 2 * back);
        } else if (ColorOf(taken) == (color == 1 ? 2 : 1)) {
            add(file - 1, rank + back);
            add(file + 1, rank + back);
        }
        return true;
    }
    default:
        break;
    }
    // The men of the code on the lines of their kind through the target, with a clear path
    // to it: there are few of them, and the rays need not be walked.
    const char kind = Kind(code);
    const uint64_t lines = (kind == 'Q' || kind == 'R' ? kTable.lines[target][0] : 0) |
                           (kind == 'Q' || kind == 'B' ? kTable.lines[target][1] : 0);
    for (uint64_t held = lines ? holding(men, code) & lines : 0; held; held &= held - 1) {
        const int32_t s = std::countr_zero(held) + 1;
        if (clear_between(men, s, target)) out.add(s);
    }
    return true;
}

void OtherMovers(const Men& men, int32_t from, int32_t to, bool testKing, Squares& out) {
    out.n = 0;
    const int32_t code = men[from];
    const int32_t color = ColorOf(code);
    Squares origins;
    Origins(men, code, to, origins);
    Men trial; // made on the first other man that reaches the target
    bool made = false;
    for (int32_t n = 0; n < origins.n; ++n) {
        const int32_t i = origins.sq[n];
        if (i == from || !Reaches(men, i, to)) continue;
        // The trial move is made on a copy of the men and taken back.
        if (testKing) {
            if (!made) {
                trial = men;
                made = true;
            }
            const int32_t taken = trial[to];
            trial[i] = kEmpty;
            trial[to] = code;
            const bool exposed = OwnKingInCheck(trial, color);
            trial[to] = taken;
            trial[i] = code;
            if (exposed) continue;
        }
        out.add(i);
    }
}

// The king and the pawn name no target: either attacks when it touches a king of the other
// side, wherever that king stands.
bool touches_king(const Men& men, int32_t from) {
    switch (men[from]) {
    case 'K':
    case 'k': {
        const int32_t king = men[from] == 'K' ? 'k' : 'K';
        for (const int8_t* a = kTable.around[from]; *a; ++a)
            if (men[*a] == king) return true;
        return false;
    }
    case 'P':
    case 'p': {
        const int32_t side = men[from] == 'P' ? 0 : 1, king = side == 0 ? 'k' : 'K';
        for (const int8_t* p = kTable.pawnHits[side][from]; *p; ++p)
            if (men[*p] == king) return true;
        return false;
    }
    default:
        return false;
    }
}

namespace {
// Attacks and ExposesKing, inline for GivesCheck.
inline bool attacks(const Men& men, int32_t from, int32_t target) {
    const int32_t code = men[from];
    switch (code) {
    case 'K':
    case 'k':
    case 'P':
    case 'p':
        return touches_king(men, from);
    default:
        break;
    }
    const char kind = Kind(code);
    if (kind == 0) return false;
    if (target < 1 || target > 64) {
        // Off the board only the knight's file and rank steps can name the target.
        const int32_t adf = std::abs(FileOf(target) - FileOf(from));
        const int32_t adr = std::abs(RankOf(target) - RankOf(from));
        return kind == 'N' && ((adf == 1 && adr == 2) || (adf == 2 && adr == 1));
    }
    if (kind == 'N') return (kTable.jumpBits[from] >> (target - 1)) & 1;
    // The ray from the man through the target must suit the man, and be clear up to it.
    const int32_t w = kTable.ray[from][target];
    if (w < 0 || (kind == 'R' && (w & 1)) || (kind == 'B' && !(w & 1))) return false;
    for (const int8_t* p = kTable.sq[from][w]; *p != target; ++p)
        if (men[*p] != kEmpty) return false;
    return true;
}

inline bool exposes_king(const Men& men, int32_t king, int32_t from, int32_t to) {
    // The mover must stand on a line through the king.
    const int32_t w = kTable.ray[king][from];
    if (w < 0) return false;
    // Another man between the king and the mover shields the king, and so does the mover
    // itself if it stays on the line nearer the king.
    const int8_t* p = kTable.sq[king][w];
    for (; *p != from; ++p)
        if (!*p || *p == to || men[*p] != kEmpty) return false;
    // Beyond the mover: the first man, unless the mover stops on the line before it or takes it.
    for (++p; *p; ++p) {
        const int32_t s = *p;
        if (s == to) return false;
        if (men[s] == kEmpty) continue;
        const int32_t code = men[s];
        if (ColorOf(code) == ColorOf(men[king]) || ColorOf(code) == 0) return false;
        const char kind = Kind(code);
        return kind == 'Q' || kind == (w % 2 ? 'B' : 'R');
    }
    return false;
}
} // namespace

bool Attacks(const Men& men, int32_t from, int32_t target) {
    return attacks(men, from, target);
}

bool RadialCheck(const Men& men, int32_t target, int32_t enemy) {
    const int32_t queen = enemy == 1 ? 'Q' : 'q';
    const int32_t rook = enemy == 1 ? 'R' : 'r', bishop = enemy == 1 ? 'B' : 'b';
    for (int32_t w = 0; w < 8; ++w) {
        // The first man along the ray (each ray ends with a 0 entry).
        int32_t code = kEmpty;
        for (const int8_t* p = kTable.sq[target][w]; *p; ++p)
            if ((code = men[*p]) != kEmpty) break;
        if (code == queen || code == (w % 2 ? bishop : rook)) return true;
    }
    return false;
}

uint64_t KingSteps(int32_t square) {
    return square >= 1 && square <= 64 ? kTable.aroundBits[square] : 0;
}

bool AttackedBy(const Attackers& a, int32_t target) {
    if (target < 1 || target > 64 || (a.color != 1 && a.color != 2)) return false;
    // The side's pawns take onto the target from where the king's own pawns take to.
    if ((kTable.jumpBits[target] & a.knights) |
        (kTable.pawnHitBits[a.color == 1 ? 1 : 0][target] & a.pawns) |
        (kTable.aroundBits[target] & a.kings))
        return true;
    // The first man of each ray: the rays N, NE, E and NW run up the square numbers.
    const auto first = [&](int32_t w) {
        const uint64_t held = kTable.rayBits[target][w] & a.occupied;
        if (!held) return uint64_t{0};
        return (w <= 2 || w == 7) ? held & (~held + 1)
                                  : uint64_t{1} << (63 - std::countl_zero(held));
    };
    if (kTable.lines[target][0] & a.straight)
        for (int32_t w = 0; w < 8; w += 2)
            if (first(w) & a.straight) return true;
    if (kTable.lines[target][1] & a.diagonal)
        for (int32_t w = 1; w < 8; w += 2)
            if (first(w) & a.diagonal) return true;
    return false;
}

bool Attacked(const Men& men, int32_t target, int32_t enemy, bool onlyKing) {
    if (enemy != 1 && enemy != 2) return false;
    const int32_t pawn = enemy == 1 ? 'P' : 'p', enemyKing = enemy == 1 ? 'K' : 'k';
    if (!onlyKing) {
        for (int32_t s = 1; s <= 64; ++s)
            if ((men[s] == pawn || men[s] == enemyKing) && touches_king(men, s)) return true;
    } else if (men[target] == (enemy == 1 ? 'k' : 'K')) {
        // The enemy's pawns take onto the target from where the king's own pawns take to.
        for (const int8_t* p = kTable.pawnHits[enemy == 1 ? 1 : 0][target]; *p; ++p)
            if (men[*p] == pawn) return true;
        for (const int8_t* a = kTable.around[target]; *a; ++a)
            if (men[*a] == enemyKing) return true;
    }
    const int32_t knight = enemy == 1 ? 'N' : 'n';
    for (const int8_t* j = kTable.jumps[target]; *j; ++j)
        if (men[*j] == knight) return true;
    return RadialCheck(men, target, enemy);
}

bool InCheck(const Men& men, int32_t square, int32_t color, bool onlyKing) {
    // The king's own rays see the line men of the other colour than its own; when that is
    // the enemy, the enemy's paths cover them.
    const int32_t enemy = BStatic::OtherColor(color);
    const int32_t radial = ColorOf(men[square]) == 1 ? 2 : 1;
    if (Kind(men[square]) == 'K' && radial != enemy && RadialCheck(men, square, radial))
        return true;
    return Attacked(men, square, enemy, onlyKing);
}

bool ExposesKing(const Men& men, int32_t king, int32_t from, int32_t to) {
    return exposes_king(men, king, from, to);
}

bool GivesCheck(const Men& before, const Men& after, int32_t king, int32_t from, int32_t to) {
    return attacks(after, to, king) || exposes_king(before, king, from, to);
}

bool GivesCheck(const Men& after, int32_t king, int32_t from, int32_t to) {
    return attacks(after, to, king) || exposes_king(after, king, from, to);
}

bool OwnKingInCheck(const Men& men, int32_t color, int32_t kingSquare, bool single) {
    if (!single || kingSquare < 1 || kingSquare > 64 || men[kingSquare] != KingCode(color))
        return OwnKingInCheck(men, color);
    return InCheck(men, kingSquare, color, true);
}

bool OwnKingInCheck(const Men& men, int32_t color) {
    // The first of the side's kings, and whether it is the only one.
    const int32_t king = KingCode(color);
    const auto first = std::find(men.begin() + 1, men.end(), king);
    if (first == men.end()) return false;
    const bool single = std::find(first + 1, men.end(), king) == men.end();
    return InCheck(men, static_cast<int32_t>(first - men.begin()), color, single);
}

void Between(int32_t from, int32_t to, Squares& out) {
    out.n = 0;
    const int32_t df = sign(FileOf(to) - FileOf(from)), dr = sign(RankOf(to) - RankOf(from));
    for (int32_t f = FileOf(from) + df, r = RankOf(from) + dr;; f += df, r += dr) {
        const int32_t s = At(f, r);
        if (!s || s == to) return;
        out.add(s);
    }
}

} // namespace chess::menrules
