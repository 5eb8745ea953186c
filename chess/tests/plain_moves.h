// The ordinary moves of a side found the plain way, every man's targets tried one by one:
// what the tests hold the board's shortcuts to.
#pragma once

#include "chess/menrules.h"

#include <utility>
#include <vector>

namespace chess::movetest {

// The moves (from, to) of color's men, no castling nor e.p. capture, after which its king
// on ks (the only one when single) is not attacked, nor the king that moved.
inline std::vector<std::pair<int32_t, int32_t>>
plain_safe_moves(const menrules::Men& men, int32_t color, int32_t ks, bool single) {
    const int32_t king = menrules::KingCode(color);
    std::vector<std::pair<int32_t, int32_t>> moves;
    menrules::Squares targets;
    for (int32_t i = 1; i <= 64; ++i) {
        if (menrules::ColorOf(men[i]) != color) continue;
        menrules::Eligible(men, i, targets);
        for (int32_t n = 0; n < targets.n; ++n) {
            const int32_t t = targets.sq[n];
            if (menrules::ColorOf(men[t]) == color) continue;
            menrules::Men trial = men;
            trial[t] = trial[i];
            trial[i] = menrules::kEmpty;
            if (!menrules::InCheck(trial, men[i] == king ? t : ks, color, single))
                moves.emplace_back(i, t);
        }
    }
    return moves;
}

} // namespace chess::movetest
