// A move entered quietly (a load that nothing shows or traces), in one pass: the plain cases,
// a White move opening a row at the end and a Black move beside it, write the cells, the
// record and the selection as the general steps leave them, and only those.
#include "controls/table/movelist_impl.h"

#include "chess/cmovedetail.h"

namespace table {

bool CMovelist::enter_quietly(std::shared_ptr<chess::CMoveDetail>& held) {
    chess::CMoveDetail& move = *held;
    const int32_t r = current_row_, c = current_col_;
    if (move.Traced() || !first_move_added_ || !first_row_ready_ || in_select_cell_ || r < 1)
        return false;
    const bool white = move.MoveColor() == kWhite;
    int32_t row;
    if (white) {
        // Past a Black move or a spawn beside it: a row of fresh cells at the end.
        if (c != 2 || is_empty_variation(r, c) || !fresh_row_at_end()) return false;
        const CMovecell* black = at(r, 2);
        if (!black || black->Get_Text().empty()) return false;
        row = grid_rows_;
    } else {
        // Beside the White move of the last row.
        if (c != 1 || r != grid_rows_ - 1 || kind_at(r, 1) != ctMove || !at(r, 2)) return false;
        row = r;
    }
    last_move_detail_.reset();
    ever_entered_ = true;
    record_traced_ = false;
    record_owned_ = false;
    fill_record_squares(move);
    const bool bold = !move.Comment().empty();
    const int32_t status = move.KingStatus();
    CMovecell* cell;
    if (white) {
        append_fresh_row();
        current_row_ = row;
        char digits[16];
        at(row, 0)->Fill(NumberText(last_move_number_, digits), ctNumber);
        current_col_ = 1;
        cell = at(row, 1);
        cell->FillMove(move.PGNMove(), move.Opinion(), std::move(held), bold);
    } else {
        if (!numbered(row, last_move_number_)) write_move_number();
        current_col_ = 2;
        cell = at(row, 2);
        cell->Let_Move(move.PGNMove(), move.Opinion(), std::move(held), bold);
    }
    const int32_t col = current_col_;
    note_line_start(row, col);
    last_move_row_ = row;
    select_entered_plain(row, col, *cell, false);
    end_of_game(status, white ? "1-0" : "0-1");
    last_move_color_ = white ? kWhite : kBlack;
    if (!white) ++last_move_number_;
    game_->Let_Changed(true);
    return true;
}

} // namespace table
