/*
 * Works out where a pawn may go, how its move is written and whether it attacks the enemy king.
 * Both colours run through the same code, which takes its direction and special ranks from one of
 * two constant tables. Judging a move tries the advance first and the capture only if that fails;
 * whichever fits leaves the move's text and type in the object's fields. The player's own king is
 * not considered here.
 */
#include "chess/cpawn.h"

#include "chess/bstatic.h"
#include "chess/cboard.h"
#include "chess/csquare.h"
#include "chess/menrules.h"
#include "common/cdebug.h"

#include <cstdlib>

namespace chess {
namespace {

// All that differs between the colours. Ranks run from 1 to 8 and enemy is a colour number, 1 for
// White and 2 for Black.
struct Side {
    int32_t step;       // rank direction
    int32_t start_rank; // of the double step
    int32_t ep_rank;    // from which the pawn captures en passant
    int32_t last_rank;
    int32_t enemy;
    const char* enemy_pawn;
    const char* enemy_king;
};

constexpr Side kWhite{1, 2, 5, 8, 2, "p", "k"};
constexpr Side kBlack{-1, 7, 4, 1, 1, "P", "K"};

// Any colour other than 1 reads as Black, so callers settle the colour beforehand.
const Side& side_of(int32_t color) {
    return color == 1 ? kWhite : kBlack;
}

} // namespace

// Joins two-character square names without a separator: a White pawn on e2 with nothing near it
// gives "e3e4". En passant targets are not listed, since a diagonal square counts only while an
// enemy man stands on it.
std::string cpawn::eligible_squares(int32_t color, int32_t file, int32_t rank) {
    CBoard& b = board();
    const Side& s = side_of(color);
    std::string list;
    int32_t next = rank + s.step;
    if (next >= 1 && next <= 8) {
        std::string ahead = BStatic::FileRankAN(file, next);
        if (b.Get_ANMan(ahead).empty()) list += ahead;
        for (int32_t df : {-1, 1}) {
            int32_t f = file + df;
            if (f < 1 || f > 8) continue;
            std::string diag = BStatic::FileRankAN(f, next);
            if (b.Get_ANManColor(diag) == s.enemy) list += diag;
        }
    }
    // The start rank is 2 or 7, so two steps end on rank 4 or 5 and need no range check.
    if (rank == s.start_rank) {
        std::string over = BStatic::FileRankAN(file, rank + s.step);
        std::string two = BStatic::FileRankAN(file, rank + 2 * s.step);
        if (b.Get_ANMan(over).empty() && b.Get_ANMan(two).empty()) list += two;
    }
    return list;
}

std::string cpawn::EligibleSquares(csquare& objSquare) {
    return common::Guarded(
        tracer(), module_, "Get_EligibleSquares", std::string(), [&]() -> std::string {
            int32_t color = objSquare.Get_ManColor() == 1 ? 1 : 2;
            return eligible_squares(color, objSquare.Get_File(), objSquare.Get_Rank());
        });
}

// The fields are written only when the result is true, so a refusal leaves them free for capture
// to set.
bool cpawn::advance(csquare& from, csquare& to, int32_t color) {
    const Side& s = side_of(color);
    const menrules::Men& men = board().ManCodes();
    if (to.Get_File() != from.Get_File() || men[to.Get_SquareIndex()] != menrules::kEmpty)
        return false;
    if (to.Get_Rank() == from.Get_Rank() + s.step) {
        short_move_ = BStatic::SquareNames[to.Get_SquareIndex()];
        move_type_ = to.Get_Rank() == s.last_rank ? mtPromotion : mtStandard;
        return true;
    }
    // The target was found empty above; here the square passed over must be empty too, as e3 for
    // e2 to e4.
    if (to.Get_Rank() == from.Get_Rank() + 2 * s.step && from.Get_Rank() == s.start_rank &&
        men[menrules::At(from.Get_File(), from.Get_Rank() + s.step)] == menrules::kEmpty) {
        short_move_ = BStatic::SquareNames[to.Get_SquareIndex()];
        move_type_ = mtStandard;
        return true;
    }
    return false;
}

bool cpawn::capture(csquare& from, csquare& to, int32_t color) {
    const Side& s = side_of(color);
    if (to.Get_Rank() != from.Get_Rank() + s.step || std::abs(to.Get_File() - from.Get_File()) != 1)
        return false;
    const menrules::Men& men = board().ManCodes();
    // The pawn's file, "x" and the target.
    const auto write = [&] {
        short_move_.assign(1, BStatic::SquareNames[from.Get_SquareIndex()][0]);
        short_move_ += 'x';
        short_move_ += BStatic::SquareNames[to.Get_SquareIndex()];
    };
    if (to.Get_ManColor() == s.enemy) {
        write();
        move_type_ = to.Get_Rank() == s.last_rank ? mtPromotion : mtStandard;
        return true;
    }
    // En passant: the target is empty and the enemy pawn stands beside the mover. White's e5 to d6
    // with a black pawn on d5 is written "exd6 ep".
    if (from.Get_Rank() == s.ep_rank && men[to.Get_SquareIndex()] == menrules::kEmpty &&
        men[menrules::At(to.Get_File(), from.Get_Rank())] == s.enemy_pawn[0]) {
        write();
        short_move_ += " ep";
        move_type_ = mtEnPassant;
        return true;
    }
    return false;
}

void cpawn::judge_move(csquare& from, csquare& to) {
    int32_t color = from.Get_ManColor();
    if (color != 1 && color != 2) return;
    if (!advance(from, to, color)) capture(from, to, color);
}

// Looks only at the two squares the pawn attacks, the higher file first. The result joins the man,
// its square and the king's square; it is empty when no king is attacked.
std::string cpawn::PathToKing(const std::string& szFromSquare, const std::string& szToSquare) {
    (void)szToSquare;
    return common::Guarded(
        tracer(), module_, "Get_PathToKing", std::string(),
        [&]() -> std::string {
            CBoard& b = board();
            csquare* s = b.Get_ANSquare(szFromSquare);
            if (!s) return {};
            const Side& side = side_of(s->Get_ManColor() == 1 ? 1 : 2);
            for (int32_t df : {1, -1}) {
                int32_t f = s->Get_File() + df;
                if (f < 1 || f > 8) continue;
                int32_t index = BStatic::FileRankIndex(f, s->Get_Rank() + side.step);
                // A pawn on its last rank has no square ahead, so the index is dropped before the
                // board is read with it.
                if (s->Get_Rank() + side.step < 1 || s->Get_Rank() + side.step > 8) index = 0;
                if (index && b.Get_IXMan(index) == side.enemy_king)
                    return s->Get_Man() + s->Get_ANSquare() + BStatic::SquareNames[index];
            }
            return {};
        },
        szFromSquare, szToSquare);
}

} // namespace chess
