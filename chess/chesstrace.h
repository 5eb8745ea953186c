// The trace writer of the chess model's classes: the one installed in BStatic::Tracer, else
// the process-wide one; the hosting control sets its switches and abend notification.
#pragma once

#include "chess/bstatic.h"
#include "common/cdebug.h"

namespace chess {

inline common::cdebug& ChessTracer() {
    return BStatic::Tracer ? *BStatic::Tracer : common::cdebug::Fallback();
}

} // namespace chess
