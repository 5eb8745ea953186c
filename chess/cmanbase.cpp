/*
 * Judges a man's move from one square to another and keeps the outcome as a move type and a SAN
 * text. Initialize has to bind a board first, since board() raises error 91 without one.
 * ExecuteMove clears the last outcome and passes two different squares to judge_move, which either
 * returns early and leaves the outcome empty or builds the text, asking dup_moves for rival men
 * where they could exist.
 */
#include "chess/cmanbase.h"

#include "chess/bstatic.h"
#include "chess/cboard.h"
#include "chess/chesstrace.h"
#include "chess/cposition.h"
#include "chess/csquare.h"
#include "chess/menrules.h"
#include "common/cdebug.h"
#include "kernel/runtime_error.h"

namespace chess {

common::cdebug& cmanbase::tracer() const {
    return board_ ? board_->Tracer() : ChessTracer();
}

CBoard& cmanbase::board() const {
    if (!board_) kernel::Raise(91, module_, "Object variable or With block variable not set");
    return *board_;
}

void cmanbase::FreeObjects() {
    common::Guarded(tracer(), module_, "FreeObjects", [&] { board_ = nullptr; });
}

bool cmanbase::KingInCheckRadial(csquare&) {
    return common::Guarded(tracer(), module_, "KingInCheckRadial", false, [] { return false; });
}

void cmanbase::Initialize(CBoard& objBoard) {
    common::Guarded(tracer(), module_name_, "Initialize", [&] { board_ = &objBoard; });
}

std::string cmanbase::box_the_compass(const BoardArray&, int32_t, int32_t) {
    return {};
}

std::string cmanbase::dup_moves(csquare& from, csquare& to) {
    return board().OtherMovers(from.Get_SquareIndex(), to.Get_SquareIndex());
}

void cmanbase::ExecuteMove(csquare& objFromSquare, csquare& objToSquare) {
    common::Guarded(tracer(), module_name_, "ExecuteMove", [&] {
        short_move_.clear();
        move_type_ = mtNone;
        // A move onto its own square ends here with an empty text and mtNone.
        if (objFromSquare.Get_SquareIndex() != objToSquare.Get_SquareIndex())
            judge_move(objFromSquare, objToSquare);
    });
}

void cmanbase::judge_move(csquare& from, csquare& to) {
    CBoard& b = board();
    const menrules::Men& men = b.ManCodes();
    // The test on the men runs only when the board's facts do not already confirm the move.
    if (!b.Facts().Reaches(from.Get_SquareIndex(), to.Get_SquareIndex()) &&
        !menrules::Reaches(men, from.Get_SquareIndex(), to.Get_SquareIndex()))
        return;
    const bool capture = men[to.Get_SquareIndex()] != menrules::kEmpty;
    if (capture && to.Get_ManColor() == from.Get_ManColor()) return;
    const std::string& to_name = BStatic::SquareNames[to.Get_SquareIndex()];
    // A decoder that tried every man of the kind found none but this one.
    const bool sole =
        b.Facts().IsSoleMover(from.Get_SquareIndex(), to.Get_SquareIndex(), b.Get_FastLoad());
    const std::string others = sole ? std::string() : dup_moves(from, to);
    // The man's letter in upper case (a blank code has none).
    const int32_t code = men[from.Get_SquareIndex()];
    // A knight from g1 to f3 gives "Nf3", or "Nxf3" when it takes a man there; a qualifier goes
    // between letter and 'x'.
    short_move_.clear();
    if (code != menrules::kEmpty)
        short_move_ += static_cast<char>(code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code);
    if (!others.empty()) short_move_ += b.MoveQualifier(from.Get_ANSquare(), to_name, others);
    if (capture) short_move_ += 'x';
    // A square's name is its file and rank.
    short_move_ += to_name[0];
    short_move_ += to_name[1];
    // Set last, so a raise on the way here leaves mtNone.
    move_type_ = mtStandard;
}

} // namespace chess
