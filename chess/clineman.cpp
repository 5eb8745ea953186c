/*
 * Gives queen, rook and bishop one shared implementation, told apart by the rays and the line test
 * their constructors pass in. The list of squares is the rays' scans joined in that order. The
 * path to a king first asks the line test whether the two squares are aligned at all, and only
 * then reads the board and scans for the ray that reaches the target.
 */
#include "chess/clineman.h"

#include "chess/bstatic.h"
#include "chess/cbishop.h"
#include "chess/cboard.h"
#include "chess/cqueen.h"
#include "chess/crook.h"
#include "chess/csquare.h"
#include "common/cdebug.h"

namespace chess {
namespace {

bool file_or_rank(const std::string& a, const std::string& b) {
    return BStatic::SameFile(a, b) || BStatic::SameRank(a, b);
}

bool any_line(const std::string& a, const std::string& b) {
    return file_or_rank(a, b) || BStatic::SameDiagonal(a, b);
}

} // namespace

// The line test must accept every direction in the ray list, since PathToKing gives up on a
// rejected pair before scanning.
cqueen::cqueen()
    : clineman("cqueen",
               {BCompass::ScanN, BCompass::ScanNE, BCompass::ScanE, BCompass::ScanSE,
                BCompass::ScanS, BCompass::ScanSW, BCompass::ScanW, BCompass::ScanNW},
               any_line) {}

crook::crook()
    : clineman("crook", {BCompass::ScanN, BCompass::ScanE, BCompass::ScanS, BCompass::ScanW},
               file_or_rank) {}

cbishop::cbishop()
    : clineman("cbishop", {BCompass::ScanNE, BCompass::ScanSE, BCompass::ScanSW, BCompass::ScanNW},
               BStatic::SameDiagonal) {}

std::string clineman::box_the_compass(const BoardArray& men, int32_t file, int32_t rank) {
    std::string list;
    for (BCompass::Scanner ray : rays_)
        list += ray(men, file, rank);
    return list;
}

std::string clineman::EligibleSquares(csquare& objSquare) {
    return common::Guarded(
        tracer(), module_, "Get_EligibleSquares", std::string(), [&]() -> std::string {
            BoardArray men = board().Get_BoardArray();
            return box_the_compass(men, objSquare.Get_File(), objSquare.Get_Rank());
        });
}

std::string clineman::PathToKing(const std::string& szFromSquare, const std::string& szToSquare) {
    return common::Guarded(
        tracer(), module_, "Get_PathToKing", std::string(),
        [&]() -> std::string {
            int32_t from = BStatic::ANSquareIndex(szFromSquare);
            if (from < 1 || BStatic::ANSquareIndex(szToSquare) < 1) return {};
            if (!line_test_(szFromSquare, szToSquare)) return {};
            CBoard& b = board();
            BoardArray men = b.Get_BoardArray();
            // Squares count from 1 at a1, eight to a rank: 29 gives file 5 and rank 4, which is
            // e4.
            int32_t file = (from - 1) % 8 + 1, rank = (from - 1) / 8 + 1;
            std::string to = BStatic::SquareNames[BStatic::ANSquareIndex(szToSquare)];
            std::string letter = b.Get_IXMan(from);
            if (letter.empty()) return {};
            for (BCompass::Scanner ray : rays_) {
                std::string list = ray(men, file, rank);
                for (size_t i = 0; i + 1 < list.size(); i += 2) {
                    // The whole ray is returned as scanned, not cut off at the target. A target
                    // that no ray's list contains, such as one behind a blocking man, gives an
                    // empty text.
                    if (list.compare(i, 2, to) == 0)
                        return letter + BStatic::SquareNames[from] + list;
                }
            }
            return {};
        },
        szFromSquare, szToSquare);
}

} // namespace chess
