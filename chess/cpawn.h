// The pawn: steps, the double step from its start rank, captures, en passant and
// promotion. It asks for no disambiguation: a capture carries the from-file alone.
#pragma once

#include "chess/cmanbase.h"

namespace chess {

class cpawn : public cmanbase {
public:
    cpawn() : cmanbase("cpawn") {}
    std::string EligibleSquares(csquare& objSquare) override;
    std::string PathToKing(const std::string& szFromSquare, const std::string& szToSquare) override;

private:
    void judge_move(csquare& from, csquare& to) override;
    std::string eligible_squares(int32_t color, int32_t file, int32_t rank);
    bool advance(csquare& from, csquare& to, int32_t color);
    bool capture(csquare& from, csquare& to, int32_t color);
};

} // namespace chess
