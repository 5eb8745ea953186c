// Repainting the grid from the cells, and the repaints a load puts off: under a load every
// variation started or left shows a line anew (RestoreGrid) only to be shown over by the next,
// so the cells are written once the load is over, as they stood at the last RestoreGrid.
#include "controls/table/movelist_impl.h"

#include "grid/gridmodel.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace table {

namespace {

// The list whose repaint each grid is owed while a load runs.
// Never freed, as the lists that use it may be freed at exit.
std::vector<std::pair<ui::FlexGridModel*, CMovelist*>>& owed_paints() {
    static auto* owed = new std::vector<std::pair<ui::FlexGridModel*, CMovelist*>>;
    return *owed;
}

// The cells written in one run of the grid: its view is told once, when the writes end.
template <class Body> void in_cell_run(ui::FlexGridModel& grid, Body&& body) {
    grid.OpenCellRun();
    try {
        body();
    } catch (...) {
        grid.CloseCellRun();
        throw;
    }
    grid.CloseCellRun();
}

} // namespace

// The walk of every repaint: each cell from (0, 0) to the last row's last cell.
void CMovelist::paint(ui::FlexGridModel& grid, Paint how) {
    common::cdebug& tracer = common::TracerRef(chess::BStatic::Tracer).get();
    int32_t lastRow = LastGridRow(), lastCol = LastGridCol();
    in_cell_run(grid, [&] {
        if (how == Paint::Full && !viewer_) {
            // The places in order, row by row, up to the last row's last cell.
            const size_t owed = lastRow < 0 ? 0 : size_t(lastRow) * 3 + size_t(lastCol) + 1;
            const size_t places =
                std::min(owed, table_rows_ < 0 ? size_t(0) : size_t(table_rows_) * 3);
            CMovecell::RestoreRange(grid, cells_.data(), cells_.data() + places, tracer);
            return;
        }
        for (int32_t r = 0; r <= lastRow; ++r)
            for (int32_t c = 0; c <= 2; ++c) {
                if (r == lastRow && c > lastCol) break;
                CMovecell* cell = at(r, c);
                if (!cell) continue;
                if (viewer_)
                    cell->RestoreRaw(grid);
                else if (how == Paint::Full)
                    cell->Restore(grid, tracer);
                else
                    cell->Update(grid);
            }
    });
}

void CMovelist::RestoreGrid() {
    guarded("RestoreGrid", [&] { restore_grid(true); });
}

void CMovelist::restore_grid(bool select) {
    if (!is_current_line() || !grid()) return;
    repaint_current(select, display_off());
}

void CMovelist::repaint_current(bool select, bool off) {
    if (off) {
        // The list as a repaint leaves it, the grid untouched (but for what it is owed).
        settle_grid(true);
        Let_GridRows(grid_rows_);
        if (grid_rows_ >= 2 && select) select_current();
        return;
    }
    // Only a line with move rows writes the first row again.
    settle_grid(grid_rows_ < 2);
    // The table is sized before the grid is cut back to its header and refilled.
    Let_GridRows(grid_rows_);
    grid()->RefillRows(1, grid_rows_);
    if (grid_rows_ < 2) return;
    // A traced repaint is written at once.
    if (!viewer_ && game_->Get_PGNLoading() &&
        !common::TracerRef(chess::BStatic::Tracer).get().Tracing()) {
        owe_paint(*grid());
    } else {
        paint(*grid(), Paint::Full);
        grid()->Refresh();
    }
    // A line that has grown shorter since its top row was saved shows its last row.
    grid()->SetTopRow(std::min(saved_top_row_, grid_rows_ - 1));
    if (select) select_current();
}

void CMovelist::owe_paint(ui::FlexGridModel& grid) {
    paint_owed_ = true;
    owed_grid_ = &grid;
    owed_paints().emplace_back(&grid, this);
    owed_last_row_ = LastGridRow();
    owed_last_col_ = LastGridCol();
    // None written yet: the places are sized at the first one written, which few repaints see.
    owed_written_.clear();
    // The grid's current cell after a repaint: that of the last cell written.
    owed_cursor_row_ = owed_cursor_col_ = -1;
    for (int32_t i = owed_last_row_ * 3 + owed_last_col_; i >= 0; --i)
        if (CMovecell* cell = at(i / 3, i % 3)) {
            owed_cursor_row_ = cell->Get_Row();
            owed_cursor_col_ = cell->Get_Col();
            break;
        }
}

template <class Visit> void CMovelist::for_owed_unwritten(Visit&& visit) {
    // The places of the table the repaint covers, in order; the table may have shrunk since.
    const size_t owed = size_t(owed_last_row_) * 3 + size_t(owed_last_col_) + 1;
    const size_t places = std::min(owed, table_rows_ < 0 ? size_t(0) : size_t(table_rows_) * 3);
    for (size_t i = 0; i < places; ++i)
        if (owed_written_.empty() || !owed_written_[i])
            if (CMovecell* cell = cells_[i].get()) visit(*cell);
}

void CMovelist::clear_changes() {
    const size_t places = std::min(size_t(LastGridRow()) * 3 + size_t(LastGridCol()) + 1,
                                   table_rows_ < 0 ? size_t(0) : size_t(table_rows_) * 3);
    clear_marks(places, nullptr);
}

void CMovelist::clear_marks(size_t places, const std::vector<uint8_t>* written) {
    // The viewer's cells may be marked anywhere.
    size_t i = viewer_ ? 0 : std::min(clean_below_, places);
    size_t still_marked = places;
    for (; i < places; ++i)
        if (CMovecell* cell = cells_[i].get()) {
            if (!written || !(*written)[i])
                cell->Unmark();
            else if (cell->Get_Changed() && still_marked == places)
                still_marked = i;
        }
    if (!viewer_ && clean_below_ <= places) clean_below_ = still_marked;
}

void CMovelist::pay_place(int32_t row, int32_t col, const CMovecell* cell) {
    // A cell away from its place: the whole repaint at once.
    if (cell && at(row, col) != cell) {
        FinishPaint();
        return;
    }
    if (row < 0 || row > owed_last_row_ || col < 0 || col > 2 ||
        (row == owed_last_row_ && col > owed_last_col_))
        return;
    if (owed_written_.empty()) owed_written_.assign(size_t(owed_last_row_ + 1) * 3, 0);
    uint8_t& written = owed_written_[size_t(row) * 3 + size_t(col)];
    if (written) return;
    written = 1;
    if (CMovecell* c = at(row, col)) c->Restore(*owed_grid_);
}

void CMovelist::forget_paint() {
    paint_owed_ = false;
    std::erase_if(owed_paints(), [this](const auto& owed) { return owed.second == this; });
}

void CMovelist::FinishPaint() {
    if (!paint_owed_) return;
    forget_paint();
    ui::FlexGridModel& g = *owed_grid_;
    guarded("FinishPaint", [&] {
        common::cdebug& tracer = common::TracerRef(chess::BStatic::Tracer).get();
        in_cell_run(g,
                    [&] { for_owed_unwritten([&](CMovecell& cell) { cell.Restore(g, tracer); }); });
        if (owed_cursor_row_ >= 0 && (g.Row() != owed_cursor_row_ || g.Col() != owed_cursor_col_)) {
            g.SetRow(owed_cursor_row_);
            g.SetCol(owed_cursor_col_);
        }
        g.Refresh();
    });
}

bool CMovelist::hold_paint() {
    // Only this list's own repaint of the grid is held. Its cells keep their change marks:
    // the repaint owed again covers them, and whatever settles that one writes or clears them.
    if (!paint_owed_ || owed_grid_ != grid()) return false;
    forget_paint();
    paint_held_ = true;
    return true;
}

void CMovelist::extend_held_paint(ui::FlexGridModel& grid) {
    paint_held_ = false;
    // repaint_current's steps with nothing owed meanwhile and the load quiet.
    if (table_rows_ != grid_rows_)
        Let_GridRows(grid_rows_);
    else
        header_fresh_ = false;
    grid.RefillRows(1, grid_rows_);
    owe_paint(grid);
    grid.SetTopRow(std::min(saved_top_row_, grid_rows_ - 1));
}

void CMovelist::drop_held_paint() {
    if (!std::exchange(paint_held_, false)) return;
    // What dropping it at once would have left of the cells it covered.
    const size_t covered = size_t(owed_last_row_) * 3 + size_t(owed_last_col_) + 1;
    clear_marks(std::min(covered, table_rows_ < 0 ? size_t(0) : size_t(table_rows_) * 3),
                owed_written_.empty() ? nullptr : &owed_written_);
}

bool CMovelist::grid_owed(const ui::FlexGridModel& grid) {
    return std::any_of(owed_paints().begin(), owed_paints().end(),
                       [&grid](const auto& owed) { return owed.first == &grid; });
}

void CMovelist::settle_grid(bool pay) {
    std::vector<std::pair<ui::FlexGridModel*, CMovelist*>>& owed = owed_paints();
    if (owed.empty()) return;
    ui::FlexGridModel* g = grid();
    auto it = std::find_if(owed.begin(), owed.end(), [g](const auto& o) { return o.first == g; });
    if (it == owed.end()) return;
    CMovelist& owner = *it->second;
    if (pay) {
        owner.FinishPaint();
        return;
    }
    // What the repaint would have left of the cells: their change flags cleared.
    owner.forget_paint();
    const size_t covered = size_t(owner.owed_last_row_) * 3 + size_t(owner.owed_last_col_) + 1;
    owner.clear_marks(
        std::min(covered, owner.table_rows_ < 0 ? size_t(0) : size_t(owner.table_rows_) * 3),
        owner.owed_written_.empty() ? nullptr : &owner.owed_written_);
}

} // namespace table
