// The trace writer of the chess model's classes: the process-wide one, whose switches and
// abend notification the hosting control sets.
#pragma once

#include "common/cdebug.h"

namespace chess {

inline common::cdebug& ChessTracer() { return common::cdebug::Fallback(); }

} // namespace chess
