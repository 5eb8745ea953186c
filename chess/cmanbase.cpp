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
    common::Guarded(tracer(), module_, "Initialize", [&] { board_ = &objBoard; });
}

std::string cmanbase::box_the_compass(const BoardArray&, int32_t, int32_t) {
    return {};
}

std::string cmanbase::dup_moves(csquare& from, csquare& to) {
    CBoard& b = board();
    const int32_t target = to.Get_SquareIndex();
    const int32_t letter = from.Get_AscMan();
    const int32_t color = from.Get_ManColor();
    const menrules::Men& codes = b.ManCodes();
    std::string others;
    menrules::Squares reach;
    for (int32_t i = 1; i <= 64; ++i) {
        if (codes[i] != letter || i == from.Get_SquareIndex()) continue;
        menrules::Eligible(codes, i, reach);
        if (!reach.has(target)) continue;
        // The trial move is made on a copy of the men; the board never changes. A board
        // in fast-load mode reports every king safe.
        menrules::Men trial = codes;
        trial[i] = menrules::kEmpty;
        trial[target] = letter;
        if (b.Get_FastLoad() || !menrules::OwnKingInCheck(trial, color))
            others += BStatic::SquareNames[i];
    }
    return others;
}

void cmanbase::ExecuteMove(csquare& objFromSquare, csquare& objToSquare) {
    common::Guarded(tracer(), module_, "ExecuteMove", [&] {
        short_move_.clear();
        move_type_ = mtNone;
        if (objFromSquare.Get_ANSquare() != objToSquare.Get_ANSquare())
            judge_move(objFromSquare, objToSquare);
    });
}

void cmanbase::judge_move(csquare& from, csquare& to) {
    CBoard& b = board();
    const std::string from_name = from.Get_ANSquare();
    const std::string to_name = to.Get_ANSquare();
    menrules::Squares reach;
    menrules::Eligible(b.ManCodes(), from.Get_SquareIndex(), reach);
    if (!reach.has(to.Get_SquareIndex())) return;
    std::string others = dup_moves(from, to);
    std::string qualifier = others.empty() ? "" : b.MoveQualifier(from_name, to_name, others);
    std::string piece = from.Get_Piece();
    if (to.Get_Piece().empty()) {
        short_move_ = piece + qualifier + to_name;
    } else if (to.Get_ManColor() == from.Get_ManColor()) {
        return;
    } else {
        short_move_ = piece + qualifier + "x" + to_name;
    }
    move_type_ = mtStandard;
}

} // namespace chess
