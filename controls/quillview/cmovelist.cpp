// The show grid's rows: building them from the raw move list, painting the move grid, the
// top row and the line's last move.
#include "controls/quillview/showgrid_impl.h"

#include "chess/cgame.h"
#include "chess/cgameline.h"
#include "controls/table/crawmoves.h"
#include "controls/table/ctbl.h"
#include "controls/table/ctblgrid.h"
#include "grid/flexgrid.h"
#include "kernel/runtime_error.h"

namespace quillview {

using table::ctDots;
using table::ctHeader;
using table::ctMove;
using table::ctResult;
using table::ctSpawn;

// The line is held as a plain pointer and must outlive this list or be dropped by FreeObjects. The
// cached grid is cleared first, so that grid() looks it up again for the new game.
void CMovelist::Initialize(chess::cgameline& line) {
    guarded("Initialize", [&] {
        gameline_ = &line;
        game_ = line.Get_CGame();
        move_grid_ = nullptr;
        grid();
    });
}

// Afterwards game(), raw() and grid() all give null, and the methods that test them do nothing.
void CMovelist::FreeObjects() {
    guarded("FreeObjects", [&] {
        game_.reset();
        gameline_ = nullptr;
        move_grid_ = nullptr;
        show_cells_.clear();
    });
}

// The raw list frees its cells after this: the held references go with them.
void CMovelist::ClearMovelist() {
    guarded("ClearMovelist", [&] {
        last_show_row_ = 0;
        last_loaded_col_ = 0;
        show_cells_.clear();
    });
}

// Null once the game is gone, since the list does not keep it alive; callers test the result.
std::shared_ptr<chess::CGame> CMovelist::game() const {
    return game_.lock();
}

table::crawmoves* CMovelist::raw() const {
    return gameline_ ? table::crawmoves::Of(gameline_->Get_RawMoveList().get()) : nullptr;
}

// Only a grid that was found is cached. A call made before the tables exist gives null, and the
// next call tries again.
ui::FlexGrid* CMovelist::grid() {
    if (move_grid_) return move_grid_;
    std::shared_ptr<chess::CGame> g = game();
    auto* root = g ? dynamic_cast<table::ctbl*>(g->Get_Tables()) : nullptr;
    if (root && root->Get_TblGrid()) move_grid_ = root->Get_TblGrid()->Get_kMoveGrid();
    return move_grid_;
}

bool CMovelist::is_current_line() {
    std::shared_ptr<chess::CGame> g = game();
    return g && gameline_ && g->Get_CurrentKey() == gameline_->Get_GamelineKey();
}

bool CMovelist::loading() {
    std::shared_ptr<chess::CGame> g = game();
    return g && g->Get_PGNLoading();
}

// The cells lie in one flat list, three to a row: row 2, column 1 is index 7. The size is tested
// besides the row, because assure_grid_rows_exist can raise last_show_row_ beyond the cells
// loaded.
table::CMovecell* CMovelist::at(int32_t row, int32_t col) const {
    if (row < 0 || row > last_show_row_ || col < 0 || col > 2) return nullptr;
    size_t i = size_t(row) * 3 + size_t(col);
    return i < show_cells_.size() ? show_cells_[i] : nullptr;
}

int32_t CMovelist::kind_at(int32_t row, int32_t col) const {
    table::CMovecell* cell = at(row, col);
    return cell ? cell->Get_CellType() : -1;
}

// Unlike at(), a place outside the list raises error 9. A place inside it can still give null,
// where the raw list had no cell.
table::CMovecell* CMovelist::Get_ShowCell(int32_t lRow, int32_t lCol) {
    if (lRow < 0 || lRow > last_show_row_ || lCol < 0 || lCol > 2 ||
        size_t(lRow) * 3 + size_t(lCol) >= show_cells_.size())
        kernel::Raise(9, Get_Module(), "Subscript out of range");
    return show_cells_[size_t(lRow) * 3 + size_t(lCol)];
}

// Drops all earlier cells and starts again with the header row. The texts are written into the raw
// list's own cells, which the show grid merely refers to.
void CMovelist::init_row_zero() {
    show_cells_.assign(3, nullptr);
    table::crawmoves* list = raw();
    if (!list) return;
    const char* texts[3] = {gameline_->Get_IsMain() ? "[Home]" : "[Back]", "White", "Black"};
    for (int32_t c = 0; c <= 2; ++c) {
        table::CMovecell* cell = list->MoveCell(0, c);
        show_cells_[size_t(c)] = cell;
        if (!cell) continue;
        cell->Let_Text(texts[c]);
        cell->Let_CellType(ctHeader);
    }
}

void CMovelist::reset_current_cell() {
    if (gameline_ && gameline_->Get_IsMain()) {
        current_row_ = 0;
        current_col_ = 0;
    } else {
        // A variation has no home cell to stand on, so it starts at its first move: column 1 for
        // White, or column 2 when Black moves first and column 1 holds no move.
        current_row_ = 1;
        current_col_ = kind_at(1, 1) == ctMove ? 1 : 2;
    }
}

// Copies the raw rows that are to be seen, leaving out the variations of moves that are folded.
// With raw rows move, move, spawn, move and the second one folded, raw row 4 becomes show row 3.
void CMovelist::LoadCells() {
    guarded("LoadCells", [&] {
        init_row_zero();
        last_show_row_ = 0;
        last_loaded_col_ = 0;
        table::crawmoves* list = raw();
        if (!list) return;
        const int32_t rawRows = list->LastGridRow(), rawLastCol = list->LastGridCol();
        auto rawKind = [&](int32_t r, int32_t c) {
            table::CMovecell* cell = list->MoveCell(r, c);
            return cell ? cell->Get_CellType() : -1;
        };
        bool open = false;
        show_cells_.reserve(size_t(rawRows + 1) * 3);
        for (int32_t r = 1; r <= rawRows; ++r) {
            // A row without a spawn cell is shown in any case, and its number cell decides for the
            // spawn rows that follow it, until the next such row.
            if (rawKind(r, 1) != ctSpawn && rawKind(r, 2) != ctSpawn) {
                table::CMovecell* number = list->MoveCell(r, 0);
                open = number && number->Get_HasVariations() && number->Get_Expanded();
            } else if (!open) {
                continue;
            }
            const int32_t row = ++last_show_row_;
            for (int32_t c = 0; c <= 2; ++c) {
                table::CMovecell* cell = list->MoveCell(r, c);
                show_cells_.push_back(cell);
                if (!cell) continue;
                // The cell learns its place in the shown grid, which is smaller than its raw row
                // once something above is folded.
                cell->Let_Row(row);
                cell->Let_Col(c);
                // A spawn cell and a variation's first move are bold for the comments they
                // show beyond their record's own.
                if (c > 0 && (r == 1 || cell->Get_CellType() == ctSpawn))
                    cell->Let_Bold(has_comments(*cell));
                // Cells of the last raw row beyond its last column do not count. If that row ends
                // with White's move, the value stays 1 and LoadTheGrid stops there.
                if (!(r == rawRows && c > rawLastCol)) last_loaded_col_ = c;
            }
        }
        // Has to come last, since a variation's start is found from the cells just loaded.
        reset_current_cell();
    });
}

// Paints from the given row down, and only for the line the game has current, as the lines share
// one grid.
void CMovelist::LoadTheGrid(int32_t lFromRow) {
    guarded("LoadTheGrid", [&] {
        if (!is_current_line() || !grid()) return;
        ui::FlexGrid& g = *grid();
        g.SetVisible(false);
        // Drawing waits for the last cell: a long line is painted once.
        g.SetRedraw(false);
        // The destructor turns drawing and visibility on again on every way out, also when
        // painting a cell throws.
        struct shown {
            ui::FlexGrid& g;
            ~shown() {
                g.SetRedraw(true);
                g.SetVisible(true);
            }
        } show{g};
        if (lFromRow == 0) g.Clear();
        // Cutting the grid first throws away the old rows below lFromRow, so none of their text is
        // left: from row 3 with last row 10 it goes to 4 rows, then to 11.
        g.SetRows(lFromRow + 1);
        g.SetRows(last_show_row_ + 1);
        for (int32_t r = lFromRow; r <= last_show_row_; ++r)
            for (int32_t c = 0; c <= 2; ++c) {
                if (r == last_show_row_ && c > last_loaded_col_) break;
                if (table::CMovecell* cell = at(r, c)) cell->RestoreShown(g);
            }
        g.Refresh();
    });
}

void CMovelist::SaveTopRow() {
    guarded("SaveTopRow", [&] {
        // A load makes lines current while the grid still shows the game before it.
        if (grid() && !loading()) saved_top_row_ = grid()->TopRow();
    });
}

// Row 0 and rows past the end are ignored without an error; make_row_visible relies on that to end
// its walk.
void CMovelist::set_top_row(int32_t lRow) {
    guarded("set_top_row", [&] {
        if (!grid()) return;
        ui::FlexGrid& g = *grid();
        if (lRow > 0 && lRow < g.Rows() && g.TopRow() != lRow) g.SetTopRow(lRow);
    });
}

void CMovelist::make_row_visible() {
    guarded("make_row_visible", [&] {
        if (!grid()) return;
        ui::FlexGrid& g = *grid();
        const int32_t r = g.Row();
        if (g.RowIsVisible(r)) return;
        const bool down = r > g.TopRow();
        // One row a step; a step that set_top_row refuses ends the walk.
        while (!g.RowIsVisible(r)) {
            const int32_t before = g.TopRow();
            set_top_row(down ? before + 1 : before - 1);
            if (g.TopRow() == before) break;
        }
        g.SetRow(r);
    });
}

// Only ever grows the count, and adds no cells: at() gives null for the new rows until they are
// loaded.
void CMovelist::assure_grid_rows_exist(int32_t lRow) {
    guarded("assure_grid_rows_exist", [&] {
        last_show_row_ = std::max(last_show_row_, lRow);
        if (grid() && grid()->Rows() < last_show_row_ + 1) grid()->SetRows(last_show_row_ + 1);
    });
}

// Dots or an empty cell in Black's column do not count, so the answer is then 1.
int32_t CMovelist::Get_LastShowCol() {
    const int32_t kind = kind_at(last_show_row_, 2);
    return kind == ctMove || kind == ctSpawn || kind == ctResult ? 2 : 1;
}

// Searches from the bottom up, Black's column before White's, past spawn, dots and result cells.
// With a result alone in row 6 and two moves in row 5 it gives 5,2; a line without moves gives
// 0,0.
void CMovelist::get_last_move_rc(int32_t& row, int32_t& col) {
    for (int32_t r = last_show_row_; r >= 1; --r)
        for (int32_t c = 2; c >= 1; --c)
            if (kind_at(r, c) == ctMove) {
                row = r;
                col = c;
                return;
            }
    row = 0;
    col = 0;
}

} // namespace quillview
