// The game link's look at a load in progress, inline: a quiet load asks it for every move.
#pragma once

#include "controls/table/cmovelistlink.h"

#include "chess/cgame.h"

namespace table {

inline bool cgamelink::loading_face(imlface*& found, bool& unheard) {
    chess::CGame* g = peek();
    if (!g) return false;
    const bool traced = g->Tracer().Tracing();
    if (!(traced ? g->Get_PGNLoading() : g->PGNLoading())) return false;
    // The face found before for the same tables and control, as face() finds it untraced.
    if (!traced && face_known_ && g->Tables() == face_tables_ && g->Control() == face_control_)
        found = face_;
    else
        found = face();
    // As Let_Changed finds it: an untraced game under a load is not told.
    unheard = !traced;
    return true;
}

} // namespace table
