// The move that follows a move in its line, which the quiet king test may look for on the
// board the move leaves: found there, its side has a legal move and is not stalemated, so the
// rest of the test is not made, and the line need not look for the move again.
#pragma once

#include <cstdint>
#include <string_view>

namespace chess {

class CBoard;

struct NextMove {
    // Looks for the move for colour on board (the e.p. square ep) and keeps it: true when
    // found. line: the caller's own.
    bool (*find)(void* line, const CBoard& board, int32_t colour, std::string_view ep) = nullptr;
    void* line = nullptr;
    // The e.p. square the move before left, set by its executor.
    std::string_view ep;

    bool Found(const CBoard& board, int32_t colour) const { return find(line, board, colour, ep); }
};

} // namespace chess
