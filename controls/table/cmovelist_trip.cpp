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

#include "chess/cgameline.h"
#include "chess/cmovedetail.h"
#include "common/sametext.h"
#include "common/scopedvalue.h"
#include "grid/gridmodel.h"

namespace table {

bool CMovelist::loading_quietly() {
    return load_shortcuts_ && !viewer_ && game_ && game_->Get_PGNLoading() &&
           !common::TracerRef(chess::BStatic::Tracer).get().Tracing();
}

CMovelist* CMovelist::quiet_trip_list(imlline* line, TripFacts& facts) {
    if (!line || !gameline_ || gameline_ != link_.get() || in_select_cell_) return nullptr;
    facts.current = game_->Get_CurrentGameLine();
    if (facts.current == line || line->Get_IsMain()) return nullptr;
    ui::FlexGridModel* g = grid();
    // With display updates off the grid is left as it is: a repaint owed it from before would
    // be paid on the way.
    facts.off = display_off();
    if (!g || (facts.off && grid_owed(*g)) || g->FixedRows() != 1 || game_->Get_CommentChanged())
        return nullptr;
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

bool CMovelist::backs_onto(CMovelist& parent) {
    // Two lists bound to their own links, untraced: the back line's key names the parent's
    // line, which holds that list (the line the game finds by the key).
    clinelink* own = link_.get();
    clinelink* back = parent.link_.get();
    if (own && back && gameline_ == own && parent.gameline_ == back &&
        !own->Line().Tracer().Tracing() && !back->Line().Tracer().Tracing())
        return common::SameKey(own->Line().BackLineKey(), back->Line().GamelineKey());
    imlline* found = gameline_->FindBackLine();
    return found && found->Get_MoveList() == &parent;
}

void CMovelist::visit_and_return(CMovelist& vary, const TripFacts& facts) {
    // The variation's repaint drops the one owed and owes its own, which the way back drops
    // untouched: its cells are left unmarked. With display updates off nothing is painted or
    // owed, and the cells keep their marks. Its home cell's selection would lay out its first
    // row: the cells that writes are owed until the list is next entered (its first move
    // makes the number anew), laid out or settled at the load's end.
    const bool off = facts.off;
    if (!off) {
        vary.settle_grid(false);
        vary.clear_changes();
    }
    vary.lay_out_first_row(false, true);
    if (facts.current != gameline_) {
        // The way back makes this line current, as it would from the variation; showing it
        // selects the spawn again, which the selection just made leaves as it would be.
        common::ScopedValue<bool> back(trip_returning_, true);
        // Made current by the game itself, the line is shown here as its list shows itself
        // when selected (its grid, the trip's, is bound).
        if (link_->MakeCurrentUnshown())
            guarded("RestoreGrid", [&] { repaint_current(true, off); });
        else
            game_->SelectGameLineByObject(gameline_, !viewer_);
        return;
    }
    // This list's repaint drops the variation's and owes its own; the spawn cell, selected
    // last, is not selected again. The top row is kept, as leaving a line keeps it. The line
    // is the current one, and its grid (the trip's) is bound.
    ui::FlexGridModel& g = *grid();
    guarded("RestoreGrid", [&] {
        // A repaint held through the visit is owed again over the rows it left.
        if (paint_held_ && grid_rows_ >= 2)
            extend_held_paint(g);
        else
            repaint_current(false, off);
    });
    if (!off) saved_top_row_ = g.TopRow();
}

bool CMovelist::OpenVariationAtOnce(bool threat, const std::shared_ptr<chess::CMoveDetail>& first,
                                    chess::cgameline* line, int32_t& added) {
    const int32_t r = current_row_, c = current_col_;
    if (!first || !loading_quietly() || !gameline_ || r < 1 || c < 1 ||
        !IsMoveOrSpawn(kind_at(r, c)) || !first_row_laid_out() || first->Traced() ||
        first->VaryLineKey().empty() || first->MoveColor() != (c == 1 ? kWhite : kBlack))
        return false;
    // The move is entered through the quiet visit, or not at all this way. The line the
    // loader names, keyed by the record, is the one the key finds.
    const std::string& key = first->VaryLineKey();
    imlline* named = clinelink::OwnKeyed(line, key);
    TripFacts facts;
    CMovelist* vary = quiet_trip_list(named ? named : game_->GamelineKeyToObject(key), facts);
    if (!vary) return false;
    // The trip's facts hold until it is back: the spawn rows read them too.
    common::ScopedValue<CMovelist*> trip(trip_list_, vary);
    common::ScopedValue<TripFacts> found(trip_facts_, facts);
    guarded(threat ? "InsertThreat" : "InsertVariation", [&] {
        // The visit drops the repaint owed, or holds this list's own where the visit comes
        // back to it: the cells the spawn rows change need not be written first. The spawn's
        // own start record would be replaced by the first move's.
        if (facts.off || facts.current != gameline_ || !hold_paint()) settle_grid(false);
        if (!open_spawn(r, c, threat, false)) return;
        current_row_ = spawn_row_;
        current_col_ = spawn_col_;
    });
    added = TakeRecord(first);
    drop_held_paint();
    return true;
}

} // namespace table
