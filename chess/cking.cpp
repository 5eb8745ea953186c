/*
 * Judges a king's move from the placement of the men and answers questions about the squares
 * around it. A move is tried first as a single step, then as castling for either colour, and the
 * first that fits leaves its text in short_move_ and its kind in move_type_. Check is looked for
 * by scanning outwards from the king, while the neighbour list serves both the eligible squares
 * and the search for a touching enemy king. Attacks on the target square are not considered in any
 * of these.
 */
#include "chess/cking.h"

#include "chess/bcompass.h"
#include "chess/bstatic.h"
#include "chess/cboard.h"
#include "chess/csquare.h"
#include "chess/menrules.h"
#include "common/blanks.h"
#include "common/cdebug.h"

#include <cctype>
#include <cstdlib>

namespace chess {

// Looks only at the last square of each ray's list, so it relies on a scan ending at the first man
// it meets. For a colour 1 king on e1 and a northward list "e2e3e4", only e4 is read, and "q" or
// "r" there means check. Knights, pawns and the other king are not looked for.
bool cking::radial_scan(const BoardArray& men, int32_t color, int32_t file, int32_t rank) {
    // Orthogonal rays are checked by queens and rooks, diagonal ones by queens and bishops.
    struct Ray {
        BCompass::Scanner scan;
        bool diagonal;
    };
    static const Ray kRays[] = {
        {BCompass::ScanN, false}, {BCompass::ScanNE, true}, {BCompass::ScanE, false},
        {BCompass::ScanSE, true}, {BCompass::ScanS, false}, {BCompass::ScanSW, true},
        {BCompass::ScanW, false}, {BCompass::ScanNW, true},
    };
    const std::string queen = color == 1 ? "q" : "Q";
    const std::string line = color == 1 ? "r" : "R";
    const std::string diag = color == 1 ? "b" : "B";
    CBoard& b = board();
    for (const Ray& ray : kRays) {
        std::string list = ray.scan(men, file, rank);
        if (list.empty()) continue;
        std::string man = b.Get_ANMan(list.substr(list.size() - 2));
        if (man == queen || man == (ray.diagonal ? diag : line)) return true;
    }
    return false;
}

// The side judged is the colour of the man on objSquare, so the king must already stand there.
bool cking::KingInCheckRadial(csquare& objSquare) {
    return common::Guarded(tracer(), module_, "KingInCheckRadial", false, [&]() -> bool {
        BoardArray men = board().Get_BoardArray();
        return radial_scan(men, objSquare.Get_ManColor(), objSquare.Get_File(),
                           objSquare.Get_Rank());
    });
}

// Joins two-character names, file by file and upwards within each. From a1 with no own men near it
// gives "a2b1b2". Squares holding enemy men stay in the list, which PathToKing depends on to find
// the other king.
std::string cking::eligible_squares(int32_t color, int32_t file, int32_t rank) {
    CBoard& b = board();
    std::string list;
    for (int32_t f = file - 1; f <= file + 1; ++f) {
        for (int32_t r = rank - 1; r <= rank + 1; ++r) {
            if ((f == file && r == rank) || f < 1 || f > 8 || r < 1 || r > 8) continue;
            std::string name = BStatic::FileRankAN(f, r);
            if (b.Get_ANManColor(name) != color) list += name;
        }
    }
    return list;
}

std::string cking::EligibleSquares(csquare& objSquare) {
    return common::Guarded(tracer(), module_, "Get_EligibleSquares", std::string(),
                           [&]() -> std::string {
                               return eligible_squares(objSquare.Get_ManColor(),
                                                       objSquare.Get_File(), objSquare.Get_Rank());
                           });
}

// True means the distance is that of a king's step, so castling need not be tried; it does not
// mean that the move was accepted.
bool cking::standard_move(csquare& from, csquare& to) {
    if (std::abs(to.Get_Rank() - from.Get_Rank()) > 1 ||
        std::abs(to.Get_File() - from.Get_File()) > 1)
        return false;
    const menrules::Men& men = board().ManCodes();
    const int32_t king = men[from.Get_SquareIndex()];
    const bool capture = men[to.Get_SquareIndex()] != menrules::kEmpty;
    // With an own man on the target, short_move_ and move_type_ keep their earlier values. A move
    // onto its own square ends here too.
    if (capture && to.Get_ManColor() == from.Get_ManColor()) return true;
    short_move_.clear();
    if (king != menrules::kEmpty) short_move_ += static_cast<char>(std::toupper(king));
    if (capture) short_move_ += 'x';
    short_move_ += BStatic::SquareNames[to.Get_SquareIndex()];
    move_type_ = mtStandard;
    return true;
}

// Wants the king on its e-file home square, its own rook in the corner and every square between
// them empty. That includes the b-file on the long side, which the rook crosses though the king
// does not.
bool cking::castle(csquare& from, csquare& to, int32_t color) {
    const char rank = color == 1 ? '1' : '8';
    const std::string rook = color == 1 ? "R" : "r";
    auto sq = [rank](char file) { return std::string{file, rank}; };
    if (from.Get_ManColor() != color || from.Get_ANSquare() != sq('e')) return false;
    CBoard& b = board();
    auto empty = [&](char file) { return b.Get_ANMan(sq(file)).empty(); };
    if (to.Get_ANSquare() == sq('g') && b.Get_ANMan(sq('h')) == rook && empty('f') && empty('g')) {
        short_move_ = "O-O";
        move_type_ = mtCastling;
        return true;
    }
    if (to.Get_ANSquare() == sq('c') && b.Get_ANMan(sq('a')) == rook && empty('b') && empty('c') &&
        empty('d')) {
        short_move_ = "O-O-O";
        move_type_ = mtCastling;
        return true;
    }
    return false;
}

// When nothing fits, short_move_ and move_type_ are left as they were.
void cking::judge_move(csquare& from, csquare& to) {
    if (standard_move(from, to)) return;
    if (castle(from, to, 1)) return;
    castle(from, to, 2);
}

// The target argument does not steer the search: the enemy king is sought on the squares around
// szFromSquare, and the text is empty if it is not there.
std::string cking::PathToKing(const std::string& szFromSquare, const std::string& szToSquare) {
    (void)szToSquare;
    return common::Guarded(
        tracer(), module_, "Get_PathToKing", std::string(),
        [&]() -> std::string {
            CBoard& b = board();
            csquare* s = b.Get_ANSquare(szFromSquare);
            if (!s) return {};
            const std::string enemy_king = s->Get_ManColor() == 1 ? "k" : "K";
            std::string list = eligible_squares(s->Get_ManColor(), s->Get_File(), s->Get_Rank());
            for (size_t i = 0; i + 1 < list.size(); i += 2) {
                std::string name = list.substr(i, 2);
                if (b.Get_ANMan(name) == enemy_king)
                    return s->Get_Piece() + s->Get_ANSquare() + name;
            }
            return {};
        },
        szFromSquare, szToSquare);
}

} // namespace chess
