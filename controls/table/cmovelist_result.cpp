// Results, opinions and the edit permissions of the selected cell.
#include "controls/table/movelist_impl.h"

#include "chess/cmovedetail.h"
#include "chess/cposition.h"
#include "kernel/vbruntime.h"

namespace table {

namespace {
// Counts the bytes of the opinion string. EditOpinion keeps the first five of a longer text,
// AddOpinionCharacter the last five.
constexpr size_t kMaxOpinion = 5;
}

// Sets, replaces or, with an empty string, removes the result. Only a main line takes one; for a
// variation the call does nothing, and the game is not marked as changed.
void CMovelist::SetResult(const std::string& result) {
    guarded("SetResult", [&] {
        if (!gameline_ || !gameline_->Get_IsMain()) return;
        if (!result.empty())
            set_result_add(result);
        else
            set_result_clear();
        // select_set_locked reads this when it decides whether the board stays locked on the last
        // move.
        result_ = result;
        if (game_) game_->Let_Changed(true);
    });
}

// Where the result cell stands: beside a last White move, else in column 1 of a row of its
// own after the last move's row and the spawn rows that follow it; an earlier result cell
// keeps its place. A line without moves has it on its first row, after the dots of a line
// that Black starts.
void CMovelist::result_place(int32_t& row, int32_t& col) {
    // An earlier result must be found first: set_result_add then overwrites it instead of adding a
    // second one, and set_result_clear finds the cell to remove.
    for (int32_t r = grid_rows_ - 1; r >= 1; --r)
        for (int32_t c = 1; c <= 2; ++c)
            if (kind_at(r, c) == ctResult) {
                row = r;
                col = c;
                return;
            }
    int32_t r, c;
    get_last_move_rc(r, c);
    // Row 0 from get_last_move_rc means that the line has no move yet.
    if (r == 0) {
        row = 1;
        col = kind_at(1, 1) == ctDots ? 2 : 1;
        return;
    }
    if (c == 1) {
        row = r;
        col = 2;
        return;
    }
    // With Black's last move in row 7 and spawn rows 8 and 9, q stops at 10. That may equal
    // grid_rows_, a row that does not exist yet; set_result_add then grows the table.
    int32_t q = r + 1;
    while (q < grid_rows_ && is_vary_row(q))
        ++q;
    row = q;
    col = 1;
}

void CMovelist::set_result_add(const std::string& result) {
    // The current cell moves onto the result while the grid is updated, so the user's selection is
    // kept here and selected again at the end.
    int32_t keepRow = current_row_, keepCol = current_col_;
    int32_t r, c;
    result_place(r, c);
    if (r >= grid_rows_) Let_GridRows(r + 1);
    cell_create(r, c);
    at(r, c)->Let_CellType(ctResult);
    at(r, c)->Let_Text(result);
    current_row_ = r;
    current_col_ = c;
    UpdateGrid();
    SelectCell(keepRow, keepCol);
}

void CMovelist::set_result_clear() {
    int32_t keepRow = current_row_, keepCol = current_col_;
    int32_t r, c;
    result_place(r, c);
    CMovecell* cell = at(r, c);
    // Without a result, result_place still names the cell where one would go, so the type decides
    // whether there is anything to remove.
    if (cell && cell->Get_CellType() == ctResult) {
        cell->Let_Text("");
        UpdateGrid();
        cell->Let_CellType(ctEmpty);
        cell_destroy(r, c);
        // Only a result in column 1 had a row of its own to take away. In column 2 it shares the
        // row with White's move, which must stay.
        if (c == 1 && r == grid_rows_ - 1) {
            Let_GridRows(grid_rows_ - 1);
            UpdateGrid();
        }
    }
    // If the kept row was the one just removed, select_cell takes the new last row instead.
    SelectCell(keepRow, keepCol);
}

// True for the cell of the line's first move: (1,1), or (1,2) when dots fill White's place because
// Black starts.
bool CMovelist::is_first_move_cell(int32_t row, int32_t col) {
    return row == 1 && (col == 1 || (col == 2 && kind_at(1, 1) == ctDots));
}

// The cell shows the record's new opinion; a variation's first move shows it in the back
// line's spawn cell too.
void CMovelist::opinion_changed(CMovecell& cell, chess::CMoveDetail& move) {
    cell.Let_Text(MoveText(move));
    if (gameline_->Get_BackLine() && is_first_move_cell(current_row_, current_col_))
        set_back_cell_text(gameline_->Get_BackLine(), cell.Get_Text());
}

void CMovelist::store_opinion(const std::string& opinion) {
    CMovecell* cell = Get_SelectedCell();
    if (!cell || !cell->Get_MoveDetail() || !game_) return;
    chess::CMoveDetail& move = *cell->Get_MoveDetail();
    // Storing the same opinion again does not mark the game as changed, though the cell's text is
    // still written anew.
    if (opinion != move.Get_Opinion()) {
        move.Let_Opinion(opinion);
        game_->Let_Changed(true);
    }
    opinion_changed(*cell, move);
    SelectCell(current_row_, current_col_);
    UpdateGrid();
}

void CMovelist::EditOpinion() {
    guarded("EditOpinion", [&] {
        CMovecell* cell = Get_SelectedCell();
        if (!cell || !cell->Get_MoveDetail() || !game_) return;
        std::string typed = game_->GetOpinionString(cell->Get_MoveDetail()->Get_Opinion(),
                                                    game_->Get_AlwaysOnTop());
        store_opinion(typed.substr(0, kMaxOpinion));
    });
}

void CMovelist::SetOpinion(const std::string& szOpinion) {
    // Text of blanks only is trimmed to nothing and so removes the opinion.
    guarded("SetOpinion", [&] { store_opinion(kernel::vb::Trim(szOpinion)); });
}

void CMovelist::AddOpinionCharacter(const std::string& character) {
    guarded("AddOpinionCharacter", [&] {
        CMovecell* cell = Get_SelectedCell();
        if (!cell || !IsMoveOrSpawn(cell->Get_CellType()) || !game_) return;
        // An empty variation keeps its "???" until its first move is entered.
        if (is_empty_variation(current_row_, current_col_)) return;
        if (std::shared_ptr<chess::CMoveDetail> move = cell->Get_MoveDetail()) {
            std::string opinion = move->Get_Opinion() + character;
            // The oldest characters drop out at the front: "abcde" plus "f" is six long, is cut
            // from position 1 and becomes "bcdef".
            if (opinion.size() > kMaxOpinion)
                opinion = opinion.substr(opinion.size() - kMaxOpinion);
            move->Let_Opinion(opinion);
            game_->Let_Changed(true);
            opinion_changed(*cell, *move);
        }
        SelectCell(current_row_, current_col_);
        UpdateGrid();
    });
}

bool CMovelist::is_last_move_cell() {
    int32_t r, c;
    get_last_move_rc(r, c);
    return r == current_row_ && c == current_col_;
}

// Takes back the opinion first, one character a press, and the move itself only once no opinion is
// left. A last move with "!?" thus needs three presses, provided CanDeleteToEnd allows the third.
void CMovelist::BackSpace() {
    guarded("BackSpace", [&] {
        CMovecell* cell = Get_SelectedCell();
        std::shared_ptr<chess::CMoveDetail> move = cell ? cell->Get_MoveDetail() : nullptr;
        if (CanEditOpinion() && move && !move->Get_Opinion().empty()) {
            std::string opinion = move->Get_Opinion();
            opinion.pop_back();
            move->Let_Opinion(opinion);
            game_->Let_Changed(true);
            opinion_changed(*cell, *move);
            SelectCell(current_row_, current_col_);
            UpdateGrid();
        } else if (CanDeleteToEnd() && is_last_move_cell()) {
            DeleteToEnd();
        }
    });
}

bool CMovelist::CanAddVariation() {
    return true;
}

bool CMovelist::CanInsertVariation() {
    CMovecell* cell = Get_SelectedCell();
    return cell && IsMoveOrSpawn(cell->Get_CellType());
}

bool CMovelist::CanEditOpinion() {
    CMovecell* cell = Get_SelectedCell();
    return cell && cell->Get_CellType() == ctMove && !cell->Get_IsNullMove();
}

bool CMovelist::CanDeleteVariation() {
    CMovecell* cell = Get_SelectedCell();
    return cell && cell->Get_CellType() == ctSpawn;
}

bool CMovelist::CanAddResult() {
    if (!gameline_ || !gameline_->Get_IsMain()) return false;
    CMovecell* last = Get_LastMoveCell();
    if (!last || !last->Get_MoveDetail()) return false;
    int32_t status = last->Get_MoveDetail()->Get_KingStatus();
    // A mate or draw on the board already settles the game, so no other result can be added.
    return status != chess::ksMate && status != chess::ksDraw;
}

bool CMovelist::CanAddNullMove() {
    // A null move stands after a move: the home cell of a line without moves takes none.
    int32_t r, c;
    get_last_move_rc(r, c);
    if (r == 0) return false;
    CMovecell* cell = Get_SelectedCell();
    // Refusing a selected null move keeps two from standing in a row.
    return is_last_move_cell() && cell && !cell->Get_IsNullMove();
}

bool CMovelist::CanDeletePrevious() {
    CMovecell* cell = Get_SelectedCell();
    if (!cell || cell->Get_CellType() != ctMove || !game_) return false;
    imlline* current = game_->Get_CurrentGameLine();
    if (!current || !current->Get_IsMain()) return false;
    // Some move must stand before the selected one. From row 2 on that holds; in row 1 only for
    // Black's move beside a White move, not after dots.
    return current_row_ != 1 || (current_col_ == 2 && kind_at(1, 1) == ctMove);
}

bool CMovelist::CanDeleteToEnd() {
    CMovecell* cell = Get_SelectedCell();
    if (!cell) return false;
    switch (cell->Get_CellType()) {
    case ctSpawn:
        return true;
    // A result that follows from mate or draw cannot be deleted by itself. Without a last move the
    // status counts as ksSafe, so the result can go.
    case ctResult: {
        CMovecell* last = Get_LastMoveCell();
        int32_t status = last && last->Get_MoveDetail() ? last->Get_MoveDetail()->Get_KingStatus()
                                                        : chess::ksSafe;
        return status != chess::ksMate && status != chess::ksDraw;
    }
    // When the current line is the main line, any move can go. Otherwise the first move is
    // refused, at (1,1) or at (1,2) after dots, while later moves pass.
    case ctMove: {
        imlline* current = game_ ? game_->Get_CurrentGameLine() : nullptr;
        return (current && current->Get_IsMain()) || current_row_ >= 2 ||
               (current_row_ == 1 && current_col_ == 2 && kind_at(1, 1) == ctMove);
    }
    default:
        return false;
    }
}

} // namespace table
