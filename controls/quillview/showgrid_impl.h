// Shared by the show grid's source files; not a public header.
#pragma once

#include "controls/quillview/cmovelist.h"

#include "chess/bstatic.h"
#include "common/cdebug.h"

namespace quillview {

inline bool IsMoveOrSpawn(int32_t kind) {
    return kind == table::ctMove || kind == table::ctSpawn;
}

template <class Body> void CMovelist::guarded(const char* procedure, Body&& body) {
    common::Guarded(chess::BStatic::Tracer, Get_Module(), procedure, std::forward<Body>(body));
}

} // namespace quillview
