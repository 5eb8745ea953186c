#include "chess/cmanbase.h"

#include "chess/bstatic.h"
#include "chess/cboard.h"
#include "chess/chesstrace.h"
#include "chess/cposition.h"
#include "chess/csquare.h"
#include "common/cdebug.h"
#include "kernel/runtime_error.h"

namespace chess {

common::cdebug& cmanbase::tracer() const { return board_ ? board_->Tracer() : ChessTracer(); }

CBoard& cmanbase::board() const {
    if (!board_)
        kernel::Raise(91, module_, "Object variable or With block variable not set");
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

std::string cmanbase::box_the_compass(const BoardArray&, int32_t, int32_t) { return {}; }

std::string cmanbase::dup_moves(csquare& from, csquare& to, const BoardArray& men) {
    CBoard& b = board();
    const std::string target = to.Get_ANSquare();
    const int32_t target_index = BStatic::ANSquareIndex(target);
    const std::string letter = from.Get_Man();
    const int32_t color = from.Get_ManColor();
    std::string others;
    for (int32_t i = 1; i <= 64; ++i) {
        if (b.Get_IXMan(i) != letter || BStatic::SquareNames[i] == from.Get_ANSquare()) continue;
        int32_t file = (i - 1) % 8 + 1, rank = (i - 1) / 8 + 1;
        if (box_the_compass(men, file, rank).find(target) == std::string::npos) continue;
        int32_t status;
        {
            // The trial move is undone before anything can see it.
            CBoard::TrialPosition trial(b);
            std::string at_i = b.Get_IXMan(i), at_target = b.Get_IXMan(target_index);
            b.Let_IXMan(i, "");
            b.Let_IXMan(target_index, letter);
            try {
                status = b.Get_KingStatus(color, color);
            } catch (...) {
                b.Let_IXMan(i, at_i);
                b.Let_IXMan(target_index, at_target);
                throw;
            }
            b.Let_IXMan(i, at_i);
            b.Let_IXMan(target_index, at_target);
        }
        if (status != ksCheck && status != ksMate) others += BStatic::SquareNames[i];
    }
    return others;
}

bool cmanbase::begin_move(csquare& from, csquare& to) {
    short_move_.clear();
    move_type_ = mtNone;
    return from.Get_ANSquare() != to.Get_ANSquare();
}

void cmanbase::judge_move(csquare& from, csquare& to) {
    if (!begin_move(from, to)) return;
    CBoard& b = board();
    BoardArray men = b.Get_BoardArray();
    const std::string from_name = from.Get_ANSquare();
    const std::string to_name = to.Get_ANSquare();
    if (box_the_compass(men, from.Get_File(), from.Get_Rank()).find(to_name) == std::string::npos)
        return;
    std::string others = dup_moves(from, to, men);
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
