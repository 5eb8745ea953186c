/*
 * Finds a line's raw move list, passing null through as null.
 */
#include "controls/table/crawmoves.h"

namespace table {

CMovelist* CMovelist::raw_list_of(imlline* line) {
    crawmoves* raw = line ? line->Get_RawMoveList() : nullptr;
    return raw ? static_cast<CMovelist*>(raw) : nullptr;
}

} // namespace table
