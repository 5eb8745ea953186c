// A stand-in for a game line in the tests: the position facts of a line that starts from
// the standard position with White to move (castling "KQkq", no en passant square), with
// writes ignored. Tests give the board, the game and the move number.
#pragma once

#include "chess/igameline.h"

#include <cstdint>
#include <string>

namespace chess::testing {

class StartLine : public igameline {
public:
    bool Get_IsCurrent() override { return true; }
    std::string Get_CastlingFlags() override { return "KQkq"; }
    void Let_CastlingFlags(const std::string&) override {}
    void StrikeCastlingFlag(const std::string&) override {}
    std::string Get_EPSquare() override { return "-"; }
    void Let_EPSquare(const std::string&) override {}
    int32_t Get_BoardSetup() override { return 0; }
    int32_t Get_FirstMoveColor() override { return 1; }
    int32_t Get_FirstMoveNumber() override { return FirstMoveNumber; }

    int32_t FirstMoveNumber = 1;
};

} // namespace chess::testing
