// The trace writer of the PGN classes: the chess model's, which the hosting control sets up.
#pragma once

#include "chess/chesstrace.h"

namespace pgn {

inline common::cdebug& PGNTracer() {
    return chess::ChessTracer();
}

} // namespace pgn
