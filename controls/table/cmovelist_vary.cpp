// Variation rows: opening spawn rows for variations and threats, closing them, and cutting
// the line from a cell to its end.
#include "controls/table/movelist_impl.h"

#include "chess/cmovedetail.h"
#include "common/bvarytest.h"
#include "grid/gridmodel.h"
#include "kernel/vbruntime.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace table {

void CMovelist::InsertVariation() {
    guarded("InsertVariation", [&] { insert_variation(false); });
}

void CMovelist::InsertThreat() {
    guarded("InsertThreat", [&] { insert_variation(true); });
}

void CMovelist::insert_variation(bool threat) {
    int32_t r = current_row_, c = current_col_;
    if (r > 0 && c > 0 && game_) {
        SelectCell(r, c);
        if (open_spawn(r, c, threat, true)) {
            RestoreGrid();
            SelectCell(spawn_row_, spawn_col_);
        }
    }
    if (!viewer_ && game_ && !game_->Get_PGNLoading()) BVaryTest::VaryTest(*game_);
}

bool CMovelist::open_spawn(int32_t r, int32_t c, bool threat, bool start) {
    int32_t kind = kind_at(r, c);
    int32_t s = r;
    if (kind == ctMove) {
        if (c == 1)
            insert_variation_white_ct3(threat);
        else
            insert_variation_black(threat, true);
    } else if (kind == ctSpawn) {
        if (!viewer_) {
            // The move the spawn rows hang on.
            s = r - 1;
            while (s >= 1 && kind_at(s, c) != ctMove)
                --s;
        }
        if (c == 1)
            insert_variation_white_ct5(threat);
        else
            insert_variation_black(threat, false);
    } else {
        return false;
    }
    CMovecell* source = start && s >= 1 ? at(s, c) : nullptr;
    if (source && source->Get_MoveDetail()) {
        chess::CMoveDetail& from = *source->Get_MoveDetail();
        auto start = std::make_shared<chess::CMoveDetail>();
        start->Let_Game(game_->Get_RecordGame());
        std::string castling = from.Get_CastlingFlags(chess::mdbaBefore);
        start->Let_CastlingFlags(chess::mdbaBefore, castling);
        start->Let_CastlingFlags(chess::mdbaAfter, castling);
        if (!threat && !viewer_) {
            std::string ep = from.Get_EPSquare(chess::mdbaBefore);
            start->Let_EPSquare(chess::mdbaBefore, ep);
            start->Let_EPSquare(chess::mdbaAfter, ep);
        }
        chess::BoardArray board =
            threat && !viewer_ ? from.Get_AfterBoard() : from.Get_BeforeBoard();
        start->Let_BeforeBoard(board);
        start->Let_AfterBoard(board);
        at(spawn_row_, spawn_col_)->Let_MoveDetail(start);
    }
    return true;
}

void CMovelist::save_top_row() {
    // A quiet trip, untraced, found its grid and whether display updates are off once.
    if (!trip_list_) {
        SaveTopRow();
    } else if (!trip_facts_.off) {
        saved_top_row_ = grid()->TopRow();
    }
}

// The spawn row r + 1 of a White move or spawn cell: number, spawn, dots; fresh: its cells
// are new ones already.
void CMovelist::spawn_row_white(int32_t r, bool threat, bool fresh) {
    spawn_cell(r + 1, 0, fresh);
    if (!fresh) at(r + 1, 0)->Let_CellType(ctNumber);
    spawn_row_ = r + 1;
    spawn_col_ = 1;
    spawn_cell(r + 1, 1, fresh);
    CMovecell& spawn = spawn_text(r + 1, 1, "???", ctSpawn, fresh);
    if (!viewer_) spawn.Let_IsThreat(threat);
    spawn_cell(r + 1, 2, fresh);
    spawn_text(r + 1, 2, "...", ctDots, fresh);
    number_spawn_row(r + 1, previous_move_number(r) + (threat ? 1 : 0), fresh);
}

void CMovelist::insert_variation_white_ct3(bool threat) {
    int32_t r = current_row_;
    if (viewer_) {
        if (CMovecell* number = at(r, 0)) number->Let_HasVariations(true);
    } else {
        save_top_row();
    }
    bool oneRow = (r == LastGridRow() && current_col_ == LastGridCol()) ||
                  (r < LastGridRow() && kind_at(r + 1, 1) == ctSpawn);
    bool fresh = false;
    if (oneRow) {
        fresh = open_grid_rows(r, 1);
    } else {
        // The Black reply (or the result) goes to a continuation row below the spawn row.
        open_grid_rows(r, 2);
        cell_copy(r, 0, r + 2, 0);
        cell_copy(r, 2, r + 2, 2);
        // The variations branch at the move row, not at its continuation.
        if (viewer_) at(r + 2, 0)->Let_HasVariations(false);
    }
    cell_create(r, 2);
    spawn_text(r, 2, "...", ctDots, true);
    if (!oneRow) {
        cell_create(r + 2, 1);
        at(r + 2, 1)->Let_TextAndType("...", ctDots);
    }
    spawn_row_white(r, threat, fresh);
}

void CMovelist::insert_variation_white_ct5(bool threat) {
    int32_t r = current_row_;
    if (!viewer_) save_top_row();
    const bool fresh = open_grid_rows(r, 1);
    cell_create(r, 2);
    at(r, 2)->Let_TextAndType("...", ctDots);
    spawn_row_white(r, threat, fresh);
}

// A Black move or spawn cell: one spawn row below it, dots and spawn.
void CMovelist::insert_variation_black(bool threat, bool markRow) {
    int32_t r = current_row_;
    if (viewer_) {
        if (markRow)
            if (CMovecell* number = at(r, 0)) number->Let_HasVariations(true);
    } else {
        save_top_row();
    }
    const bool fresh = open_grid_rows(r, 1);
    spawn_cell(r + 1, 0, fresh);
    if (!fresh) at(r + 1, 0)->Let_CellType(ctNumber);
    spawn_cell(r + 1, 1, fresh);
    spawn_text(r + 1, 1, "...", ctDots, fresh);
    spawn_cell(r + 1, 2, fresh);
    CMovecell& spawn = spawn_text(r + 1, 2, "???", ctSpawn, fresh);
    if (!viewer_) spawn.Let_IsThreat(threat);
    number_spawn_row(r + 1, previous_move_number(r) + (threat ? 1 : 0), fresh);
    spawn_row_ = r + 1;
    spawn_col_ = 2;
}

void CMovelist::number_spawn_row(int32_t row, int32_t n, bool fresh) {
    spawn_number_ = n;
    if (!fresh) {
        let_row_move_number(row, n);
        return;
    }
    // A new cell past any repaint owed takes its number and kind in one write.
    char text[24] = "--->";
    const bool marked = !viewer_ && is_vary_row(row);
    char* digits = marked ? text + 4 : text;
    char number[16];
    const std::string_view shown = NumberText(n, number);
    std::copy(shown.begin(), shown.end(), digits);
    at(row, 0)->Fill(std::string_view(text, size_t(digits - text) + shown.size()), ctNumber);
}

bool CMovelist::open_grid_rows(int32_t row, int32_t count) {
    int32_t m = grid_rows_ - row - 1;
    const bool grows = table_rows_ == grid_rows_;
    if (count == 1)
        add_table_row();
    else
        Let_GridRows(grid_rows_ + count);
    int32_t k = grid_rows_ - 1;
    for (int32_t i = 0; i < m; ++i, --k)
        move_grid_row(k - count, k);
    // Rows added below the last one hold the new cells the table grew by; a new cell made
    // again at once would be the same (the spare it goes to gives it back), untraced.
    return m == 0 && grows && load_shortcuts_ && !paint_owed_ &&
           !common::TracerRef(chess::BStatic::Tracer).get().Tracing();
}

void CMovelist::spawn_cell(int32_t row, int32_t col, bool fresh) {
    if (!fresh || !at(row, col)) cell_create(row, col);
}

CMovecell& CMovelist::spawn_text(int32_t row, int32_t col, std::string_view text, int32_t kind,
                                 bool fresh) {
    CMovecell& cell = *at(row, col);
    if (!fresh) {
        cell.Let_TextAndType(text, kind);
        return cell;
    }
    // A new cell, its place marked already and no repaint owed it (cell_create pays its own),
    // takes its text and kind in one write: what Let_TextAndType tells its list of the
    // change is told already, but that the header is no longer as made.
    if (cell.Get_MoveList()) header_fresh_ = false;
    cell.Fill(text, kind);
    return cell;
}

void CMovelist::move_grid_row(int32_t source, int32_t target) {
    for (int32_t c = 0; c <= 2; ++c) {
        cell_destroy(target, c);
        cell_copy(source, c, target, c);
        set_cell_empty(source, c);
    }
}

void CMovelist::set_cell_empty(int32_t row, int32_t col) {
    cell_create(row, col);
    at(row, col)->Let_TextAndType("empty", ctHeader);
}

void CMovelist::DeleteVariation() {
    guarded("DeleteVariation", [&] {
        CMovecell* spawn = Get_SelectedCell();
        // Only a spawn cell closes a row: any other cell would take moves with it.
        if (!spawn || spawn->Get_CellType() != ctSpawn || current_row_ < 2) return;
        if (imlline* line = vary_line(spawn->Get_MoveDetail().get())) game_->DeleteGameLine(line);
        if (current_col_ == 1)
            delete_variation_white(current_row_);
        else
            delete_variation_black(current_row_);
        RestoreGrid();
        SelectCell(current_row_ < grid_rows_ - 1 ? current_row_ : grid_rows_ - 1, current_col_);
        game_->Let_Changed(true);
        BVaryTest::VaryTest(*game_);
    });
}

// Copies the rows below from + by up by `by` rows and drops the last `by` rows.
void CMovelist::shift_rows_up(int32_t from, int32_t by) {
    for (int32_t i = from; i <= grid_rows_ - 1 - by; ++i)
        for (int32_t c = 0; c <= 2; ++c)
            cell_copy(i + by, c, i, c);
    Let_GridRows(grid_rows_ - by);
}

void CMovelist::delete_variation_white(int32_t a) {
    bool oneRow = a == grid_rows_ - 1 || (a > 1 && kind_at(a - 1, 1) == ctSpawn) ||
                  (a + 1 < grid_rows_ && kind_at(a + 1, 1) == ctSpawn);
    if (oneRow) {
        shift_rows_up(a, 1);
    } else {
        // The only spawn row: the Black reply goes back beside its White move.
        cell_copy(a + 1, 2, a - 1, 2);
        shift_rows_up(a, 2);
    }
}

void CMovelist::delete_variation_black(int32_t a) {
    shift_rows_up(a, 1);
}

void CMovelist::DeleteToEnd() {
    guarded("DeleteToEnd", [&] {
        CMovecell* selected = Get_SelectedCell();
        int32_t kind = selected ? selected->Get_CellType() : -1;
        if (!game_ || (kind != ctMove && kind != ctSpawn && kind != ctResult)) return;
        bool isMain = gameline_->Get_IsMain();
        if (kind == ctResult) {
            // Only the result goes; the last move is selected again.
            if (isMain) game_->Let_Result("");
            int32_t r, c;
            get_last_move_rc(r, c);
            SelectCell(r, c);
            game_->Let_Changed(true);
            return;
        }
        // A cut in the main line ends the game's result; one in a variation leaves it.
        if (isMain) game_->Let_Result("");
        int32_t r = current_row_, c = current_col_;
        MovePrevAny();
        if (c == 1) {
            delete_move_white(r);
            last_move_color_ = kind == ctSpawn ? kWhite : kBlack;
        } else if (c == 2) {
            delete_move_black(r);
            last_move_color_ = kind == ctSpawn ? kBlack : kWhite;
        }
        result_ = "";
        if (grid_rows_ < 2) {
            // The whole of row 1 went: the list is as new, ready for a first move.
            clear_rows();
            InitFirstRow();
            RestoreGrid();
        } else {
            RestoreGrid();
            SelectCell(current_row_, current_col_);
            if (CMovecell* number = at(current_row_, 0))
                last_move_number_ = kernel::vb::CLng(kernel::vb::Val(number->Get_Text()));
        }
        game_->Let_Changed(true);
    });
}

void CMovelist::delete_walk(int32_t row, int32_t col) {
    int32_t lastRow = LastGridRow(), lastCol = LastGridCol();
    for (int32_t r = row; r <= lastRow; ++r)
        for (int32_t c = r == row ? col : 0; c <= 2; ++c) {
            if (r == lastRow && c > lastCol) break;
            CMovecell* cell = at(r, c);
            if (!cell) continue;
            if (cell->Get_CellType() == ctSpawn)
                if (imlline* line = vary_line(cell->Get_MoveDetail().get()))
                    game_->DeleteGameLine(line);
            cell_destroy(r, c);
        }
}

void CMovelist::delete_move_white(int32_t r) {
    delete_walk(r, 0);
    Let_GridRows(r);
}

void CMovelist::delete_move_black(int32_t r) {
    if (kind_at(r, 1) == ctDots) {
        delete_walk(r, 0);
        Let_GridRows(r);
    } else {
        delete_walk(r, 2);
        Let_GridRows(r + 1);
    }
}

void CMovelist::clear_variations() {
    if (!game_) return;
    // While the game drops all its lines none is deleted on its own, nor looked up: an
    // untraced spawn's record lets go of its line's key.
    const bool dropping = !viewer_ && game_->Get_DroppingLines();
    static const std::string kNoKey;
    for (int32_t r = 1; r < grid_rows_; ++r)
        for (int32_t c = 1; c <= 2; ++c) {
            CMovecell* cell = at(r, c);
            if (!cell || cell->Get_CellType() != ctSpawn) continue;
            if (chess::CMoveDetail* record = cell->Get_MoveDetail().get();
                dropping && record && !record->Traced()) {
                if (!record->VaryLineKey().empty()) record->Let_VaryLineKey(kNoKey);
                continue;
            }
            std::shared_ptr<chess::CMoveDetail> move = cell->Get_MoveDetail();
            if (imlline* line = vary_line(move.get())) {
                game_->DeleteGameLine(line);
                if (!viewer_) move->Let_VaryLineKey("");
            }
        }
}

} // namespace table
