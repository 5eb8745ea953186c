// The king: its steps, castling by placement of king and rook, check along the eight rays,
// and its "path" to the other king when the two touch. Castling rights and attacked squares
// are the move execution's tests.
#pragma once

#include "chess/cmanbase.h"

namespace chess {

class cking : public cmanbase {
public:
    cking() : cmanbase("cking") {}
    bool KingInCheckRadial(csquare& objSquare) override;
    std::string EligibleSquares(csquare& objSquare) override;
    std::string PathToKing(const std::string& szFromSquare, const std::string& szToSquare) override;

private:
    void judge_move(csquare& from, csquare& to) override;
    bool radial_scan(const BoardArray& men, int32_t color, int32_t file, int32_t rank);
    std::string eligible_squares(int32_t color, int32_t file, int32_t rank);
    bool standard_move(csquare& from, csquare& to);
    bool castle(csquare& from, csquare& to, int32_t color);
};

} // namespace chess
