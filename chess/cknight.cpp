/*
 * Works out a knight's targets from a fixed table of jumps, each cut off at the board's edge. Both
 * the list of squares and the path to a king go through the same jump helper. Men are not
 * consulted for the list, so squares held by the knight's own side appear in it.
 */
#include "chess/cknight.h"

#include "chess/bstatic.h"
#include "chess/cboard.h"
#include "chess/csquare.h"
#include "common/cdebug.h"

namespace chess {
namespace {

// The jumps in their fixed order: ur, ru, rd, dr, dl, ld, lu, ul.
constexpr int32_t kJumps[8][2] = {{1, 2},   {2, 1},   {2, -1}, {1, -2},
                                  {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};

// From b1 (file 2, rank 1), jump 0 gives c3, while jump 2 would land on rank 0 and gives an empty
// text, which adds nothing to a list.
std::string jump(int32_t file, int32_t rank, int n) {
    int32_t f = file + kJumps[n][0], r = rank + kJumps[n][1];
    if (f < 1 || f > 8 || r < 1 || r > 8) return {};
    return BStatic::FileRankAN(f, r);
}

} // namespace

std::string cknight::box_the_compass(const BoardArray&, int32_t file, int32_t rank) {
    std::string list;
    for (int n = 0; n < 8; ++n)
        list += jump(file, rank, n);
    return list;
}

std::string cknight::EligibleSquares(csquare& objSquare) {
    return common::Guarded(
        tracer(), module_, "Get_EligibleSquares", std::string(), [&]() -> std::string {
            // The empty board is enough because the jumps ignore the men.
            return box_the_compass({}, objSquare.Get_File(), objSquare.Get_Rank());
        });
}

std::string cknight::PathToKing(const std::string& szFromSquare, const std::string& szToSquare) {
    return common::Guarded(
        tracer(), module_, "Get_PathToKing", std::string(),
        [&]() -> std::string {
            CBoard& b = board();
            csquare* s = b.Get_ANSquare(szFromSquare);
            csquare* k = b.Get_ANSquare(szToSquare);
            if (!s || !k) return {};
            std::string letter = s->Get_Man();
            if (letter == " ") return {};
            for (int n = 0; n < 8; ++n) {
                if (jump(s->Get_File(), s->Get_Rank(), n) == k->Get_ANSquare())
                    return letter + s->Get_ANSquare() + k->Get_ANSquare();
            }
            return {};
        },
        szFromSquare, szToSquare);
}

} // namespace chess
