// The status of the other king after a found move whose line has a next move still to play:
// that move shows whether the other side can move, so the move's executor leaves the stalemate
// test to it (owed). Where the next move is not found on the men as it stands, the line makes
// the test as the executor would have (CBoard's quiet test, else Get_KingStatus) and mends the
// move's record and list.
#pragma once

#include <cstdint>
#include <string>

namespace chess {

struct NextMove {
    // Set where the executor owes the test: the side to move and its only king's square, the
    // side that moved, the e.p. square it left (a square name or empty, static) and the
    // board's facts' version then.
    bool owed = false;
    int32_t colour = 0, king = 0, mover = 0;
    const std::string* ep = nullptr;
    uint64_t version = 0;
};

} // namespace chess
