// The knight: eight jumps, clockwise from one file right and two ranks up.
#pragma once

#include "chess/cmanbase.h"

namespace chess {

class cknight : public cmanbase {
public:
    cknight() : cmanbase("cknight") {}
    std::string EligibleSquares(csquare& objSquare) override;
    std::string PathToKing(const std::string& szFromSquare, const std::string& szToSquare) override;

protected:
    std::string box_the_compass(const BoardArray& men, int32_t file, int32_t rank) override;
};

} // namespace chess
