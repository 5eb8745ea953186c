/*
 * Turns a compass direction into a fixed step through the board array and lists the squares met on
 * the way. Each exported function works out how many squares lie between the start and the edge,
 * and one shared loop does the walking. The name table and the blank code are read from BStatic at
 * every step.
 */
#include "chess/bcompass.h"

#include "chess/bstatic.h"

#include <algorithm>

namespace chess::BCompass {
namespace {

// Squares from (file + df, rank + dr) outward, at most `count`, ending at the first man.
std::string scan(const BoardArray& men, int32_t file, int32_t rank, int32_t df, int32_t dr,
                 int32_t count) {
    std::string list;
    // The first square is one step out: north-east from d4 gives 5 + 8 * 4 = 37, e5, and the step
    // of 9 then leads to f6.
    int32_t index = (file + df) + 8 * (rank + dr - 1);
    int32_t step = df + 8 * dr;
    for (int32_t n = 0; n < count; ++n) {
        // Catches starts off the board; count is what stops a ray from wrapping round to the next
        // rank.
        if (index < 1 || index > 64) break;
        list += BStatic::SquareNames[index];
        // A square beyond a short array reads as 0, which is not the blank code, so it is listed
        // and ends the ray.
        int32_t code = static_cast<size_t>(index) < men.size() ? men[index] : 0;
        if (code != BStatic::EmptySquareCode) break;
        index += step;
    }
    return list;
}

} // namespace

std::string ScanN(const BoardArray& men, int32_t file, int32_t rank) {
    if (rank >= 8) return {};
    return scan(men, file, rank, 0, 1, 8 - rank);
}

std::string ScanNE(const BoardArray& men, int32_t file, int32_t rank) {
    if (rank >= 8 || file >= 8) return {};
    // The larger coordinate is nearer its edge and sets the length.
    return scan(men, file, rank, 1, 1, 8 - std::max(file, rank));
}

std::string ScanE(const BoardArray& men, int32_t file, int32_t rank) {
    if (file >= 8) return {};
    return scan(men, file, rank, 1, 0, 8 - file);
}

std::string ScanSE(const BoardArray& men, int32_t file, int32_t rank) {
    if (rank <= 1 || file >= 8) return {};
    // From f4 the edges allow 3 ranks and 2 files, so the ray is g3, h2.
    return scan(men, file, rank, 1, -1, std::min(rank - 1, 8 - file));
}

std::string ScanS(const BoardArray& men, int32_t file, int32_t rank) {
    if (rank <= 1) return {};
    return scan(men, file, rank, 0, -1, rank - 1);
}

std::string ScanSW(const BoardArray& men, int32_t file, int32_t rank) {
    if (rank <= 1 || file <= 1) return {};
    return scan(men, file, rank, -1, -1, std::min(rank - 1, file - 1));
}

std::string ScanW(const BoardArray& men, int32_t file, int32_t rank) {
    if (file <= 1) return {};
    return scan(men, file, rank, -1, 0, file - 1);
}

std::string ScanNW(const BoardArray& men, int32_t file, int32_t rank) {
    if (rank >= 8 || file <= 1) return {};
    return scan(men, file, rank, -1, 1, std::min(file - 1, 8 - rank));
}

} // namespace chess::BCompass
