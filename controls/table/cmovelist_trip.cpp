// A variation's start under a quiet load: the spawn opened and filled, and the variation's
// line made current and left again, in the fewest steps that leave what the general ones do.
//
// The general way selects the cell the spawn goes to, opens the spawn rows, shows the list
// again and selects the spawn; entering the first move selects the spawn once more and makes
// the variation's line current, whose list shows itself and selects its home cell, which
// leads straight back here: this list shows itself again and selects the spawn again. Under a
// quiet load nothing of that is shown, and the last of those selections and repaints
// supersede the earlier ones.
#include "controls/table/cmovelistlink.h"
#include "controls/table/movelist_impl.h"

#include "chess/cmovedetail.h"
#include "grid/gridmodel.h"

namespace table {

bool CMovelist::loading_quietly() {
    return load_shortcuts_ && !viewer_ && game_ && game_->Get_PGNLoading() &&
           !common::TracerRef(chess::BStatic::Tracer).get().Tracing();
}

CMovelist* CMovelist::quiet_trip_list(imlline* line) {
    if (!line || !loading_quietly() || !gameline_ || gameline_ != link_.get() || in_select_cell_ ||
        game_->Get_CurrentGameLine() != gameline_ || line->Get_IsMain())
        return nullptr;
    ui::FlexGridModel* g = grid();
    if (!g || display_off() || g->FixedRows() != 1 || game_->Get_CommentChanged()) return nullptr;
    CMovelist* vary = line->Get_MoveList();
    if (!vary || vary == this || vary->viewer_ || vary->gameline_ != line ||
        vary->link_.get() != line || !vary->game_ || vary->in_select_cell_ || vary->grid() != g)
        return nullptr;
    // A new line's list: at its home cell, one row below the header, its top row the first
    // (which showing it leaves so).
    const bool fresh = vary->current_row_ == 0 && vary->current_col_ == 0 &&
                       vary->previous_row_ == 0 && vary->previous_col_ == 0 &&
                       vary->grid_rows_ == 2 && vary->table_rows_ == 2 &&
                       vary->saved_top_row_ == 1 && !IsMoveOrSpawn(vary->kind_at(0, 0));
    return fresh ? vary : nullptr;
}

void CMovelist::visit_and_return(CMovelist& vary) {
    // The variation's repaint drops the one owed and owes its own; its home cell's selection
    // lays out its first row (the cells it changes written first, as owed) and leads back:
    // this list's repaint drops the variation's and owes its own. The spawn cell, selected
    // last, is not selected again; then the top row is kept, as leaving a line keeps it.
    vary.settle_grid(false);
    vary.owe_paint(*grid());
    vary.lay_out_first_row(false);
    guarded("RestoreGrid", [&] { restore_grid(false); });
    SaveTopRow();
}

bool CMovelist::OpenVariationAtOnce(bool threat, const std::shared_ptr<chess::CMoveDetail>& first,
                                    int32_t& added) {
    const int32_t r = current_row_, c = current_col_;
    if (!first || !loading_quietly() || !gameline_ || r < 1 || c < 1 ||
        !IsMoveOrSpawn(kind_at(r, c)) || !first_row_laid_out() || first->Traced() ||
        first->VaryLineKey().empty() || first->Get_MoveColor() != (c == 1 ? kWhite : kBlack))
        return false;
    // The move is entered through the quiet visit, or not at all this way.
    if (!quiet_trip_list(game_->GamelineKeyToObject(first->VaryLineKey()))) return false;
    guarded(threat ? "InsertThreat" : "InsertVariation", [&] {
        if (!open_spawn(r, c, threat)) return;
        current_row_ = spawn_row_;
        current_col_ = spawn_col_;
    });
    added = TakeRecord(first);
    return true;
}

} // namespace table
