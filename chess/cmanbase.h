// What the six man classes share: the board link, the result of the last ExecuteMove, and
// the move judging with SAN disambiguation of the queen, rook, bishop and knight.
#pragma once

#include "chess/boardarray.h"
#include "chess/ichessman.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace common {
class cdebug;
}

namespace chess {

class cmanbase : public ichessman {
public:
    void FreeObjects() override;
    bool KingInCheckRadial(csquare& objSquare) override;
    // Clears the result of the last move, then judges a move between two squares.
    void ExecuteMove(csquare& objFromSquare, csquare& objToSquare) override;
    void Initialize(CBoard& objBoard) override;
    std::string Module() override { return module_; }
    int32_t MoveType() override { return move_type_; }
    const std::string& ShortMove() override { return short_move_; }

    CBoard* Get_Board() const override { return board_; }
    // As a new object: bound to no board, no move judged.
    void Recycle() {
        board_ = nullptr;
        short_move_.clear();
        move_type_ = mtNone;
    }

protected:
    explicit cmanbase(const char* module) : module_(module), module_name_(module) {}
    common::cdebug& tracer() const;
    CBoard& board() const; // raises when the object is bound to no board

    // The squares a man of this kind standing on (file, rank) reaches on the given men.
    virtual std::string box_the_compass(const BoardArray& men, int32_t file, int32_t rank);
    // The other men with the mover's letter that reach the target and whose move leaves
    // their king neither in check nor mated, in ascending square order.
    std::string dup_moves(csquare& from, csquare& to);
    // The judgement of a move between two different squares; this one is the queen's,
    // rook's, bishop's and knight's.
    virtual void judge_move(csquare& from, csquare& to);

    const char* module_;
    std::string_view module_name_; // module_, measured once
    CBoard* board_ = nullptr;
    std::string short_move_;
    int32_t move_type_ = mtNone;
};

} // namespace chess
